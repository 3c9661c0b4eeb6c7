/*
 * Fills the page for the leaderboard named in the shared focus. Showing it asks the cache to
 * refresh that leaderboard and starts a coroutine that draws the rows, waits for the player's own
 * entry and then fills his row. The focus has to be set before the page is shown, since header,
 * request and lookup each read it anew.
 */
#include "progression/leaderboards/LeaderboardPage.h"

#include "backend/leaderboards/LeaderboardsManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/ui/text/Text.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

constexpr float kRefreshDelayWhileShown = 50;
constexpr int kCheatPrestige = 8;

}  // namespace

void LeaderboardPage::Show() {
    RankingPage::Show();
    ShowHeader();
    LeaderboardsManager& cache = *LeaderboardsManager::Instance();
    cache.RefreshLeaderboardDelay = kRefreshDelayWhileShown;
    cache.RefreshSingleLeaderboard(Next().leaderboardNameRef);
    StartRefreshLeaderboard();
}

void LeaderboardPage::ShowHeader() {
    if (leaderboardNameText) leaderboardNameText->SetText(Next().leaderboardNameRef);
    if (const auto& event = Next().eventLeaderboards) return ShowEventPictures(event->logo, event->url);
    logo->ChangeTexture(prestigeIcon);
    prestigeImage->SetActive(true);
    BGImage->ChangeTexture({});
}

void LeaderboardPage::OnDisable() {
    // The coroutine is stopped before the data it waits on is dropped. Clearing the data makes the
    // next showing look its leaderboard up again, as the focus may name another by then.
    StopRefreshLeaderboard();
    currentLeaderboardInfo = nullptr;
    if (const auto cache = LeaderboardsManager::IfExists())
        cache->RefreshLeaderboardDelay = cache->StandardRefreshDelay;
}

void LeaderboardPage::Update() {
    if (Service<Keyboard>().DevelopmentKeyWentDown("keypad +"))
        PlayFabAuthManager::Instance()->UpdateStats(0, 0, kCheatPrestige);
}

void LeaderboardPage::StartRefreshLeaderboard() {
    if (!RefreshLeaderboardIsRunning() && Object().IsActiveInHierarchy()) refresh = Run(Refresh());
}

Task LeaderboardPage::Refresh() {
    if (!currentLeaderboardInfo)
        currentLeaderboardInfo = LeaderboardsManager::Instance()->GetLeaderboard(Next().leaderboardNameRef);
    if (!currentLeaderboardInfo) co_return;

    ReplaceRows(currentLeaderboardInfo->PlayersInformations);
    // The empty case is tested first, so the wait never reads through a dropped leaderboard.
    co_await Until([this] { return !currentLeaderboardInfo || currentLeaderboardInfo->PlayerInfo; });
    TakePlayerInfo();
}

void LeaderboardPage::TakePlayerInfo() {
    ShowOwnName();
    const auto leaderboard = LeaderboardsManager::Instance()->GetLeaderboard(Next().leaderboardNameRef);
    // Only position and score are written here; the names come from ShowOwnName.
    const auto show = [this](const PlayerLeaderboardInfo& own) { playerLeaderboardInfo->ShowStanding(own.Entry); };
    if (leaderboard) leaderboard->RefreshPlayerData({this, show});
}

}  // namespace vandoria
