/*
 * Grants the reward, then reads the inventory, and lets the player leave once both are done or
 * have failed twice. FetchReward runs whichever step is due and calls itself after the grant; its
 * callbacks set the flags that ShowDashboard polls.
 */
#include "progression/heropath/LevelUpPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "shell/core/GameEventsManager.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

constexpr float kWaitStep = 0.25f;

}  // namespace

void LevelUpPage::Show() {
    Page::Show();
    granted = requestdone = false;
    SoundManager::Instance()->PlayOneShotAttached(eventLevelPass, Object());
    FetchReward();
}

void LevelUpPage::FetchReward() {
    failed = false;
    const Callback<> fail(this, [this] { failed = true; });
    const auto afterGrant = [this] {
        granted = true;
        FetchReward();
    };
    const auto afterRead = [this] {
        requestdone = true;
        Log("Inventory updated");
    };
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    // A retry after a failed inventory read resumes here, so the cards are not granted a second
    // time.
    if (granted) return session.GetInventory({this, afterRead}, fail);
    session.GrantItemCopies(kRewardCard, kRewardCopies, {this, afterGrant}, fail);
}

void LevelUpPage::ShowDash(const std::string& inName) {
    // Further taps are ignored while the first is still waiting.
    if (!leaving.IsRunning()) leaving = Run(ShowDashboard(inName, kWaitStep));
}

Task LevelUpPage::ShowDashboard(std::string inName, float delay) {
    const auto settled = [this] { return requestdone || failed; };
    co_await Until(settled);
    if (failed) {
        // This clears `failed`, so the next wait is for the new attempt. A second failure does not
        // keep the player here.
        FetchReward();
        co_await Until(settled);
    }
    co_await Seconds(delay);
    GameEventsManager::Instance()->OnDashBoardPage();
    ShowPage(inName);
}

}  // namespace vandoria
