#pragma once

#include "platform/engine/Engine.h"
#include "platform/online/wire/ScriptReplies.h"
#include "progression/leaderboards/RankingPage.h"

namespace vandoria {

/// Shows a leaderboard of the cache as it is when the page opens.
class LeaderboardPage : public RankingPage {
public:
    /// What the next showing is of.
    struct Focus {
        std::string leaderboardNameRef = "prestige";
        /// Its pictures replace the prestige header.
        std::optional<online::LeaderboardEvent> eventLeaderboards;
    };

    static Focus& Next() { return Static<Focus>(); }
    static void SetLeaderboardFocusFromName(const std::string& leaderboardName) {
        Next().leaderboardNameRef = leaderboardName;
    }

    void Show() override;

    /// Does nothing while a refresh is under way. Hiding the page ends it.
    void StartRefreshLeaderboard();
    void StopRefreshLeaderboard() { refresh.Stop(); }
    bool RefreshLeaderboardIsRunning() const { return refresh.IsRunning(); }
    void TakePlayerInfo();

    TexturePtr prestigeIcon;

private:
    void Update() override;
    void OnDisable() override;
    void ShowHeader();
    Task Refresh();

    Ref<PlayFabLeaderboardData> currentLeaderboardInfo;
    TaskHandle refresh;
};

}  // namespace vandoria
