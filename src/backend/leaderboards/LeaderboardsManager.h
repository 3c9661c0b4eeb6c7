#pragma once

#include <map>

#include "backend/leaderboards/PlayFabLeaderboardData.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

/// Keeps the leaderboards fresh outside the stadiums: at every scene change, and then on a timer.
class LeaderboardsManager : public VMSingleton<LeaderboardsManager> {
public:
    using Cache = std::map<std::string, std::shared_ptr<PlayFabLeaderboardData>>;

    static constexpr float StandardRefreshDelay = 60;

    /// Loads the leaderboards that every player has.
    void InitLeaderboardsDictionary();
    /// The leaderboard enters the cache when its top rows have arrived; if they do not, nothing retries.
    void LoadAndAddLeaderboardFromName(const std::string& name);

    /// Empty until that leaderboard is loaded.
    Ref<PlayFabLeaderboardData> GetLeaderboard(const std::string& name) const;
    const Cache& LeaderboardsFound() const { return leaderboardsFound; }

    /// These two do nothing while nobody is logged in.
    void LeaderboardsRefresh();
    void RefreshSingleLeaderboard(const std::string& name);

    void StartCheckLeaderboards() { SetTimedRefresh(true); }
    void StopCheckLeaderboards() { SetTimedRefresh(false); }

    bool CanCheckLeaderboard = true;
    float RefreshLeaderboardDelay = StandardRefreshDelay;

private:
    void OnAwake() override;
    void OnFirstFrame() override { RefreshLeaderboardDelay = StandardRefreshDelay; }
    void Update() override { TimedLeaderboardsRefresh(); }

    void TimedLeaderboardsRefresh();
    void NewSceneIsStadium(bool isStadium);
    void SetTimedRefresh(bool on);
    void AddToCache(const std::shared_ptr<PlayFabLeaderboardData>& leaderboard);

    double lastLeaderboardCheck = 0;
    Cache leaderboardsFound;
};

}  // namespace vandoria
