/*
 * Checks that the leaderboard cache fills, keeps its rows through a failed refresh, and refreshes
 * by itself under the right conditions. The fixture counts the announced refreshes.
 */
#include "backend/leaderboards/LeaderboardsManager.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

struct LeaderboardsTest : SessionTest {
    LeaderboardsTest() {
        cache.InitLeaderboardsDictionary();
        // The first load must be over before the listener is added, or it could be counted as a
        // refresh.
        Settle();
        GameEventsManager::Instance()->OnLeaderboardRefreshed.Add(&listener, [this](const auto&) { ++refreshes; });
    }

    LeaderboardsManager& cache = *LeaderboardsManager::Instance();
    int refreshes = 0;
};

TEST_F(LeaderboardsTest, ARefreshBringsTheRowsWithTheirAvatarsAndAFailureKeepsThem) {
    Session().UpdateLeaderboards(12, {});
    Settle();
    cache.LeaderboardsRefresh();
    Settle();
    Outages().Plan(server::Outages::kEverything, server::Outage::NoAnswer);
    cache.LeaderboardsRefresh();
    Settle();

    const Ref<PlayFabLeaderboardData> board = cache.GetLeaderboard("prestige");
    ASSERT_EQ(board->PlayersInformations.size(), 1u);
    EXPECT_TRUE(board->PlayersInformations[0]->EntryImage);
    EXPECT_TRUE(board->PlayerInfo);
    // The second refresh got no answers, so it must neither be announced nor empty the board.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(LeaderboardsTest, ItRefreshesOnlyOutsideStadiumsAndWithASession) {
    EnterScene(kStadiumScene);
    RunFor(70);
    EXPECT_EQ(refreshes, 0);
    EnterScene(kMenuScene);
    RunFor(61);
    EXPECT_EQ(refreshes, 2);

    // This ends the session, so another 61 seconds in the menu must leave the count at 2.
    Session().AnonymousLogin();
    EnterScene(kMenuScene);
    RunFor(61);
    EXPECT_EQ(refreshes, 2);
}

}  // namespace
}  // namespace vandoria
