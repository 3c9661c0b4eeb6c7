/*
 * Dresses one figure as a fixed member of the selected team and then tells the listeners; without
 * a selected team it does neither.
 */
#include "shell/profile/TeamPreviewPage.h"

#include "backend/cards/SoccerInformations.h"
#include "match/appearance/Customizer.h"
#include "progression/cards/widgets/CardDisplay.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {

void TeamPreviewPage::UpdateTeam() {
    constexpr size_t kShownMember = 3;
    const TeamPtr team = GlobalGameManager::Instance()->selectedTeam();
    if (!team) return;

    if (!avatar) avatar = teamVis.at(0)->GetInChildren<Customizer>(Inactive::Include);
    // Index 3 needs a team of at least four. With fewer, or an empty slot, the figure keeps its
    // looks, and `onTeamShown` still fires.
    if (kShownMember < team->TeamMembers.size() && team->TeamMembers[kShownMember])
        Dress(avatar, SoccerInformations::Parse(team->TeamMembers[kShownMember]->CustomData));
    onTeamShown();
}

}  // namespace vandoria
