#pragma once

#include "platform/base/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/online/backend/BackendError.h"
#include "platform/online/wire/Operations.h"

namespace vandoria {

/// Runs the backend's scripts for friend requests, invitations and referrals. It sits beside the `PlayFabAuthManager`.
///
/// Every listener of an event hears every result, that of a failed script too. A request that brings no result raises
/// nothing and is only reported to analytics.
class PlayfabCloudRequests : public Component {
public:
    using OnResult = Callback<const online::ScriptResult&>;
    using OnError = Callback<const online::BackendError&>;

    using ResultEvent = Event<const online::ScriptResult&>;
    using OnSendFriendRequest = ResultEvent;
    using OnAcceptFriendRequest = ResultEvent;
    using OnRejectFriendRequest = ResultEvent;
    using OnMatchRequest = ResultEvent;
    /// Tells whether the invitation still stood.
    using OnMatchAccepted = Event<bool>;
    using OnMatchRejected = ResultEvent;
    using OnNotificationSent = ResultEvent;

    void SendFriendRequest(const std::string& friendPlayFabID);
    void AcceptFriendRequest(const std::string& friendPlayfabID);
    void RejectFriendRequest(const std::string& friendPlayfabID);

    void SendGameMatchRequest(const std::string& friendPlayFabID);
    /// The match is played in a room named after the one who accepts. The callbacks of these two hear this request
    /// alone.
    void AcceptMatchRequest(const std::string& friendPlayFabID, const std::string& matchID,
                            Callback<bool> answered = {}, OnError error = {});
    void RejectMatchRequest(const std::string& friendPlayFabID, const std::string& matchID, Callback<> answered = {},
                            OnError error = {});
    /// Sends a push notice to a friend who is not in the game.
    void NotifyMatchRequest(const std::string& friendPlayFabID);

    void NewPlayerByReferral(const std::string& friendPlayFabID);
    void AddTeamAttributionTagFromDeepLink(const std::string& teamAttributionTag);
    /// The backend picks one of its stock avatars for the caller.
    void ChangeRandomAvatar(Callback<> success, OnError onerror);

    /// A new match id.
    static std::string GenerateRoomID();

    OnSendFriendRequest onSendFriendRequest;
    OnAcceptFriendRequest onAcceptFriendRequest;
    OnRejectFriendRequest onRejectFriendRequest;
    OnMatchRequest onMatchRequest;
    OnMatchAccepted onMatchAccepted;
    OnMatchRejected onMatchRejected;
    OnNotificationSent onNotificationSent;

private:
    /// `parameters` is JSON text, or empty for none.
    void MakeRequest(std::string functionName, std::string parameters, OnResult onResult = {}, OnError error = {});
    OnResult Raising(ResultEvent& event);

    static std::string playerName();
    static std::string RoomFor(const std::string& matchID);
};

}  // namespace vandoria
