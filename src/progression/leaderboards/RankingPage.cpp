/*
 * Keeps the rows, the closing line and the empty notice in step, and fills the header pictures and
 * the player's name. A new list replaces the old rows as a whole; none is updated in place.
 */
#include "progression/leaderboards/RankingPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/ui/controls/ScrollView.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

void RankingPage::Show() {
    Page::Show();
    if (elementsScrollbar) elementsScrollbar->SetNormalizedPosition(1);
}

void RankingPage::ShowEventPictures(const std::string& logoKey, const std::string& backgroundKey) {
    TexturesCacheManager::GetTexturePlayfab(logoKey, {&*logo, &UIImageFitter::ChangeTexture});
    TexturesCacheManager::GetTexturePlayfab(backgroundKey, {&*BGImage, &UIImageFitter::ChangeTexture});
    prestigeImage->SetActive(false);
}

void RankingPage::ReplaceRows(const std::vector<PlayFabLeaderboardData::Row>& list) {
    // The member list is emptied before the first row is destroyed, so it never holds rows that
    // are gone.
    for (const Ref<LeaderboardUIElement>& row : std::exchange(leaderboardUIElements, {})) row->Object().Destroy();
    InstantiateLeaderboardEmptyElements(list);
}

void RankingPage::InstantiateLeaderboardEmptyElements(const std::vector<PlayFabLeaderboardData::Row>& list) {
    for (const PlayFabLeaderboardData::Row& info : list) {
        leaderboardUIElements.push_back(
            LeaderboardUIElement::InstantiateLeaderboardUIElement(rowTemplate, rowContainer.Get(), info));
    }
    // With ten rows and the closing line the container has eleven children, and index 10 is the
    // last.
    endLineObj->SetSiblingIndex(static_cast<int>(rowContainer->Children().size()) - 1);
    emptyState->SetActive(leaderboardUIElements.empty());
}

void RankingPage::ShowOwnName() {
    const TeamPtr& team = GlobalGameManager::Instance()->selectedTeam();
    // An empty team name makes ShowPlayer hide the team label.
    playerLeaderboardInfo->ShowPlayer(PlayFabAuthManager::Instance()->Current->displayName, team ? team->name : "");
}

}  // namespace vandoria
