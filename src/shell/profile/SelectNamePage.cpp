/*
 * Lets the player rename the selected team. The new name goes into a copy, so submitting does not
 * itself change the team in the global state.
 */
#include "shell/profile/SelectNamePage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/ui/controls/TextEntry.h"
#include "shell/forms/StringEvaluator.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {

void SelectNamePage::OnEnable() {
    newTeamName = GlobalGameManager::Instance()->team.teamName;
    teamnameIF->SetText(newTeamName);
    UpdateTeam();
    OnTeamNameChanged(teamnameIF->GetText());
}

void SelectNamePage::OnTeamNameChanged(const std::string& value) {
    constexpr int kShortestName = 4;
    const bool valid = StringEvaluator::HasMinimumLength(value, kShortestName);
    SubmitBTN->SetInteractable(valid);
    // A short entry leaves the last good name in place: replacing "Lions" with "Lio" disables the
    // button, and `newTeamName` stays "Lions".
    if (valid) newTeamName = value;
}

void SelectNamePage::Submit() {
    UserTeam renamed = GlobalGameManager::Instance()->team;
    renamed.teamName = newTeamName;
    PlayFabAuthManager::Instance()->UserData->SubmitUserTeam(renamed, {}, {});
}

}  // namespace vandoria
