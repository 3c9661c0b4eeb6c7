/*
 * Presents one owned team, passed in through a shared static request. `Prepare` looks the team up
 * and fills that request, `Show` reads it to fill in the figures, names and flag, and a tap leads
 * on to the target page.
 */
#include "progression/cards/reveal/NewTeamPage.h"

#include "backend/pictures/TexturesCacheManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/graphics/Image.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {

bool NewTeamPage::Prepare(const std::string& ownedTeam, const std::string& targetPage) {
    const std::vector<TeamPtr>& teams = GlobalGameManager::Instance()->teamOwned;
    const auto team = std::ranges::find(teams, ownedTeam, &TeamInfo::name);
    if (team == teams.end()) return false;
    Static<Request>() = {*team, targetPage};
    return true;
}

void NewTeamPage::Show() {
    Page::Show();
    const TeamPtr team = Static<Request>().teamtoshow;
    if (!team) return;
    // Stops at the shorter of the two lists. An empty place clears its name but leaves its figure
    // as it was.
    for (size_t i = 0; i < std::min(avatars.size(), team->TeamMembers.size()); ++i) {
        const std::optional<CatalogItem>& member = team->TeamMembers[i];
        ShowText(names[i], member ? member->DisplayName : "");
        if (member) Dress(avatars[i], SoccerInformations::Parse(member->CustomData));
    }
    TexturesCacheManager::GetTexturePlayfab(team->TeamFlag, {this, [this](TexturePtr flag) { logo->texture = flag; }});
    ShowText(teamname, team->name);
}

void NewTeamPage::OnTap() {
    ShowPage(Static<Request>().targetPage);
}

}  // namespace vandoria
