#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"

namespace vandoria {

void PlayFabAuthManager::GetLeadeboard(const std::string& statistic,
                                       Callback<const online::LeaderboardResult&> onSuccess, ErrorCallback OnError,
                                       int ammount) {
    Backend().GetLeaderboard(statistic, ammount, {this, onSuccess}, OnError);
}

void PlayFabAuthManager::GetLeadeboardAroundMe(const std::string& statistic, int MaxResultCount,
                                               Callback<const online::LeaderboardResult&> onSuccess) {
    if (Current) Backend().GetLeaderboardAroundPlayer(statistic, MaxResultCount, {this, onSuccess}, Reporting());
}

void PlayFabAuthManager::GetMyLeaderboardPosition(const std::string& statistic, int MaxResultCount,
                                                  Callback<int> onSuccess) {
    const auto read = [onSuccess](const online::LeaderboardResult& result) {
        if (result.entries.empty()) return Log::Error("GetMyLeaderboardPosition Error");
        onSuccess(result.entries.front().position);
        Log::Info("GetMyLeaderboardPosition Succes, position: {}", result.entries.front().position);
    };
    GetLeadeboardAroundMe(statistic, MaxResultCount, {this, read});
}

void PlayFabAuthManager::GetAllLeaderboards(EventsCallback onSuccess, TextCallback onError) {
    using Reply = online::GetAllLeaderboardsCloudResponse;
    const auto read = [onSuccess](const Reply& reply) { onSuccess(reply.data.leaderboards); };
    RunScript<Reply>("getAllLeaderboards", {}, {this, read}, onError);
}

void PlayFabAuthManager::SubscribeToLeaderboard(const std::string& subscriptionID, EventsCallback onSuccess,
                                                TextCallback onError) {
    using Reply = online::SubscribeToLeaderboardCloudReponse;
    const auto joined = [onSuccess](const Reply& reply) { onSuccess(reply.data.leaderboardsAfterUpdate); };
    RunScript<Reply>("subscribeToLeaderboard", ToJson(online::SubscriptionArgument{subscriptionID}), {this, joined},
                     onError);
}

void PlayFabAuthManager::UpdateLeaderboards(int s, Callback<> onSuccess, TextCallback onError) {
    RunScript("updateLeaderboards", ToJson(online::ScoreArgument{s}), IgnoringReply(onSuccess), onError);
}

}  // namespace vandoria
