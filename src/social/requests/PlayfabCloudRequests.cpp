/*
 * Turns each request into a run of a named backend script with JSON arguments. `MakeRequest` is
 * the one way out: it passes a result to the given handler, and sends a failure to analytics
 * before the caller's error callback. Depending on the request, a result reaches an event, the
 * caller's own callback, both or neither. Requests that name a room or the sender need a current
 * player in the session.
 */
#include "social/requests/PlayfabCloudRequests.h"

#include "analytics/CustomEvent.h"
#include "backend/cloud/CloudScriptFunctionsHelper.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "platform/base/Random.h"
#include "platform/online/backend/BackendClient.h"

namespace vandoria {
namespace {

std::string FriendId(const std::string& id) {
    return ToJson(online::FriendArgument{id});
}

}  // namespace

void PlayfabCloudRequests::SendFriendRequest(const std::string& friendPlayFabID) {
    MakeRequest("sendFriendRequest", FriendId(friendPlayFabID), Raising(onSendFriendRequest));
}

void PlayfabCloudRequests::AcceptFriendRequest(const std::string& friendPlayfabID) {
    MakeRequest("acceptFriendRequest", FriendId(friendPlayfabID), Raising(onAcceptFriendRequest));
}

void PlayfabCloudRequests::RejectFriendRequest(const std::string& friendPlayfabID) {
    MakeRequest("rejectFriendRequest", FriendId(friendPlayfabID), Raising(onRejectFriendRequest));
}

void PlayfabCloudRequests::SendGameMatchRequest(const std::string& friendPlayFabID) {
    // The id goes out both by itself and inside the room name, so it is made once and used for
    // both.
    const std::string matchID = GenerateRoomID();
    const GameMatchInvite invite{.friendID = friendPlayFabID, .roomID = RoomFor(matchID), .matchID = matchID};
    MakeRequest("sendInviteToPlayRequest", ToJson(invite), Raising(onMatchRequest));
}

void PlayfabCloudRequests::AcceptMatchRequest(const std::string& friendPlayFabID, const std::string& matchID,
                                              Callback<bool> answered, OnError error) {
    const GameMatchInvite invite{.friendID = friendPlayFabID, .roomID = RoomFor(matchID), .matchID = matchID};
    const auto onResult = [this, friendPlayFabID, answered](const online::ScriptResult& result) {
        // A reply that cannot be parsed leaves `reply` empty and counts as a refusal.
        const auto reply = TryFromJson<online::DefaultCloudResponse>(result.functionResult, JsonDialect::Plain);
        // Set before the event and the callback, so that their listeners already find the expected
        // opponent.
        PunManager::Instance()->expectedOther = friendPlayFabID;
        const bool success = reply && reply->success;
        onMatchAccepted(success);
        answered(success);
    };
    MakeRequest("acceptInviteToPlayRequest", ToJson(invite), {this, onResult}, std::move(error));
}

void PlayfabCloudRequests::RejectMatchRequest(const std::string& friendPlayFabID, const std::string& matchID,
                                              Callback<> answered, OnError error) {
    // `friendName` carries the name of the player who declines, not that of `friendPlayFabID`. No
    // room is named, as none will be used.
    const GameMatchInvite invite{.friendID = friendPlayFabID, .friendName = playerName(), .matchID = matchID};
    // Unlike the acceptance, this does not look into the result: `answered` runs for a failed
    // script too.
    const auto onResult = [this, answered](const online::ScriptResult& result) {
        onMatchRejected(result);
        answered();
    };
    MakeRequest("rejectInviteToPlayRequest", ToJson(invite), {this, onResult}, std::move(error));
}

void PlayfabCloudRequests::NotifyMatchRequest(const std::string& friendPlayFabID) {
    const std::string matchID = GenerateRoomID();
    const online::OfflineFriendNotice notice{friendPlayFabID, matchID, RoomFor(matchID), playerName()};
    MakeRequest("notifyOfflineFriends", ToJson(notice), Raising(onNotificationSent));
}

void PlayfabCloudRequests::NewPlayerByReferral(const std::string& friendPlayFabID) {
    // No handler is given, so the result goes unheard and only a failed request leaves a trace, in
    // analytics.
    MakeRequest("newPlayerByReferral", FriendId(friendPlayFabID));
}

void PlayfabCloudRequests::AddTeamAttributionTagFromDeepLink(const std::string& teamAttributionTag) {
    MakeRequest("addTeamAttributionTagFromDeepLink", ToJson(online::TeamTagArgument{teamAttributionTag}));
}

void PlayfabCloudRequests::ChangeRandomAvatar(Callback<> success, OnError onerror) {
    const auto onResult = [success, onerror](const online::ScriptResult& result) {
        // A script can fail although the request itself succeeded. Such a result reaches `onerror`
        // from here and is not sent to analytics, while a failed request gets there through
        // `MakeRequest`.
        if (!CloudScriptFunctionsHelper::HasFailed(result)) return success();
        // A failed result may carry no error of its own, and this fault then gives `onerror` a
        // code and a message.
        const online::Fault fault = result.error.value_or(online::Fault{"ScriptFailed", "The avatar was not changed"});
        onerror({BackendError::Kind::Refused, fault.code, fault.message});
    };
    MakeRequest("changeToRandomAvatarImage", {}, {this, onResult}, onerror);
}

std::string PlayfabCloudRequests::GenerateRoomID() {
    return Service<Random>().Guid();
}

void PlayfabCloudRequests::MakeRequest(std::string functionName, std::string parameters, OnResult onResult,
                                       OnError error) {
    // Wraps the caller's callback, so that a failure is counted even for requests that pass none.
    const auto onFailure = [error](const BackendError& failure) {
        SendCustomEvent("PLAYFAB_CLOUDREQ_ERROR", {{"Error", failure.message}});
        error(failure);
    };
    Service<online::BackendClient>().RunScript(std::move(functionName), std::move(parameters), std::move(onResult),
                                               {this, onFailure});
}

PlayfabCloudRequests::OnResult PlayfabCloudRequests::Raising(ResultEvent& event) {
    // The lambda keeps a reference to the event, so `event` has to be a member of this object, to
    // which the callback is bound.
    return {this, [&event](const online::ScriptResult& result) { event(result); }};
}

std::string PlayfabCloudRequests::playerName() {
    return PlayFabAuthManager::Instance()->Current.value().displayName;
}

std::string PlayfabCloudRequests::RoomFor(const std::string& matchID) {
    // For the name Kim and the id 42 this gives `Kim-room-42`. It uses the name of whoever calls,
    // so the inviter and the one who accepts get different rooms for the same match id.
    return playerName() + "-room-" + matchID;
}

}  // namespace vandoria
