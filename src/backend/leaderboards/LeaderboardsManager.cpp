#include "backend/leaderboards/LeaderboardsManager.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"

namespace vandoria {
void LeaderboardsManager::OnAwake() {
    isPersistent = true;
    lastLeaderboardCheck = Time::Now();
    Run(AwaitForRegistration<ExtSceneManager>([this](ExtSceneManager& scenes) {
        scenes.onNewSceneIsStadium.Add(this, &LeaderboardsManager::NewSceneIsStadium);
    }));
}

void LeaderboardsManager::InitLeaderboardsDictionary() {
    LoadAndAddLeaderboardFromName("prestige");
}

void LeaderboardsManager::LoadAndAddLeaderboardFromName(const std::string& name) {
    if (leaderboardsFound.contains(name)) return;
    // Until it is cached, only its pending request keeps the record alive.
    const auto leaderboard = std::make_shared<PlayFabLeaderboardData>(name);
    leaderboard->RefreshData({this, [this, leaderboard] { AddToCache(leaderboard); }});
}

void LeaderboardsManager::AddToCache(const std::shared_ptr<PlayFabLeaderboardData>& leaderboard) {
    if (!leaderboardsFound.emplace(leaderboard->LeaderboardKey, leaderboard).second) return;
    GameEventsManager::Instance()->OnLeaderboardAdded(*leaderboard);
    Log::Info("[LeaderboardManager]LEADERBOARD ADDED: {} with {} players", leaderboard->LeaderboardKey,
              leaderboard->PlayersInformations.size());
}

Ref<PlayFabLeaderboardData> LeaderboardsManager::GetLeaderboard(const std::string& name) const {
    const auto found = leaderboardsFound.find(name);
    return found == leaderboardsFound.end() ? nullptr : found->second.get();
}

void LeaderboardsManager::LeaderboardsRefresh() {
    for (const auto& [name, leaderboard] : leaderboardsFound) RefreshSingleLeaderboard(name);
    lastLeaderboardCheck = Time::Now();
}

void LeaderboardsManager::RefreshSingleLeaderboard(const std::string& name) {
    const Ref<PlayFabLeaderboardData> leaderboard = GetLeaderboard(name);
    if (!leaderboard || !PlayFabAuthManager::IsLoggedIn()) return;
    const auto announce = [leaderboard] {
        Log::Info("[LeaderboardManager]LEADERBOARD REFRESHED: {} with {} players", leaderboard->LeaderboardKey,
                  leaderboard->PlayersInformations.size());
        if (const auto bus = GameEventsManager::IfExists()) bus->OnLeaderboardRefreshed(*leaderboard);
    };
    leaderboard->RefreshData({this, announce});
}

void LeaderboardsManager::TimedLeaderboardsRefresh() {
    if (CanCheckLeaderboard && Time::Now() - lastLeaderboardCheck > RefreshLeaderboardDelay) LeaderboardsRefresh();
}

void LeaderboardsManager::NewSceneIsStadium(bool isStadium) {
    SetTimedRefresh(!isStadium);
    if (!isStadium) LeaderboardsRefresh();
}

void LeaderboardsManager::SetTimedRefresh(bool on) {
    CanCheckLeaderboard = on;
    lastLeaderboardCheck = Time::Now();
}

}  // namespace vandoria
