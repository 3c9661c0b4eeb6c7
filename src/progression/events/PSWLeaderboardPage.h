#pragma once

#include "platform/online/wire/ScriptReplies.h"
#include "progression/leaderboards/RankingPage.h"

namespace vandoria {

/// One event's leaderboard, read afresh at each showing, with the time until it closes.
class PSWLeaderboardPage : public RankingPage {
public:
    /// Set it before showing the page.
    static online::LeaderboardEvent& eventLeaderboard();

    void Show() override;

    Ref<Text> playerLead;
    Ref<Text> time;

private:
    void Update() override;
    Task Refresh();

    std::unique_ptr<PlayFabLeaderboardData> currentLeaderboardInfo;
    TaskHandle refresh;
};

}  // namespace vandoria
