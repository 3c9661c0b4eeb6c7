/*
 * Shows the board of the event stored in eventLeaderboard, which Show reads at once. Each showing
 * empties the rows, makes a new data object and starts Refresh, which polls that object until the
 * rows and then the player's own entry have come in. Update keeps the closing time current
 * meanwhile.
 */
#include "progression/events/PSWLeaderboardPage.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/text/Text.h"
#include "progression/events/EventTimes.h"

namespace vandoria {
namespace {

/// How long the rows wait, all together, for their details.
constexpr double kPatience = 5;

struct ShownEvent : online::LeaderboardEvent {};

bool IsComplete(const PlayFabLeaderboardData::Row& row) {
    return !row->Entry.displayName.empty() && !row->TeamName.empty() && !row->isAvatarPending;
}

}  // namespace

online::LeaderboardEvent& PSWLeaderboardPage::eventLeaderboard() {
    return Static<ShownEvent>();
}

void PSWLeaderboardPage::Show() {
    RankingPage::Show();
    const online::LeaderboardEvent& event = eventLeaderboard();
    if (leaderboardNameText) leaderboardNameText->SetText(event.name);
    ShowEventPictures(event.logo, event.urlBG);
    playerLead->SetText(event.player);
    Update();

    ReplaceRows({});
    // The old task holds a reference to the data object replaced below, so it must stop first.
    refresh.Stop();
    currentLeaderboardInfo = std::make_unique<PlayFabLeaderboardData>(event.leaderboardName);
    currentLeaderboardInfo->RefreshData({});
    refresh = Run(Refresh());
}

void PSWLeaderboardPage::Update() {
    time->SetText(EventTimes::ClosingCountdown(EventTimes::Until(eventLeaderboard().expireDate)));
}

Task PSWLeaderboardPage::Refresh() {
    vandoria::Log::Info("Starting rutine");
    const PlayFabLeaderboardData& board = *currentLeaderboardInfo;
    const double requesttime = Time::Now();
    co_await Until([&] {
        const auto& rows = board.PlayersInformations;
        // The patience counts from the start of the task. A row that still lacks its avatar is
        // shown after 5 seconds; rows that first arrive at 7 seconds are shown as they are.
        return !rows.empty() && (std::ranges::all_of(rows, IsComplete) || Time::Now() - requesttime > kPatience);
    });
    ReplaceRows(board.PlayersInformations);

    // Waited for separately, so the rows need not be held back for it.
    co_await Until([&] { return board.PlayerInfo != nullptr; });
    ShowOwnName();
    playerLeaderboardInfo->ShowStanding(board.PlayerInfo->Entry);
}

}  // namespace vandoria
