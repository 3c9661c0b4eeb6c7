/*
 * Builds the road's segments and brings them up to date whenever the page is enabled. OnEnable
 * fetches the prestige and the road and passes the prestige to the segments, while Show sets the
 * empty state and scrolls. The segments share their prize records with the road, so the search for
 * the next prize sees a claim at once.
 */
#include "progression/trophyroad/TrophyRoadPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/controls/ScrollView.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {

void TrophyRoadPage::Show() {
    Page::Show();
    flashanimator->SetActive(false);
    emptyState->SetActive(pathobject.empty());
    ScrollToNextPrize();
}

void TrophyRoadPage::Flash(Vec2 position) {
    // Off first, so that the activation below is a new one even if the last flash is still on. The
    // move comes in between, so it does not appear at the old place.
    flashanimator->SetActive(false);
    RectOf(*flashanimator).SetScreenPosition(position);
    flashanimator->SetActive(true);
}

void TrophyRoadPage::OnEnable() {
    currentTrophy = PlayFabAuthManager::Instance()->currentPrestige;
    Static<PrizeClaims>().WriteUnsaved();
    path = GlobalGameManager::Instance()->CurrentTrophyRoad();
    if (pathobject.empty()) BuildSegments();
    for (const Ref<TrophyPathBar>& segment : pathobject) segment->SetValueToReach(currentTrophy);
}

void TrophyRoadPage::BuildSegments() {
    Log(ToJson(path, JsonDialect::Plain));
    int start = 0;
    for (const PrizePtr& prize : path.prizes) {
        TrophyPathBar& segment = segmentTemplate.Instantiate(pathcontainer.Get());
        const int index = static_cast<int>(pathobject.size());
        segment.SetupBar(prize->itemID, prize->TrophyNeeded, start, currentTrophy, index, prize);
        pathobject.emplace_back(&segment);
        // Each threshold is the next segment's start: prizes at 100 and 250 give 0 to 100 and 100
        // to 250.
        start = prize->TrophyNeeded;
    }
}

void TrophyRoadPage::ScrollToNextPrize() {
    if (pathobject.empty()) return;
    const auto next = std::ranges::find_if(pathobject, [](const auto& segment) { return !segment->prize->unlocked; });
    // Once all prizes are claimed, the last segment is centred.
    view->CentreOn((next == pathobject.end() ? pathobject.back() : *next)->button->GetRect());
}

}  // namespace vandoria
