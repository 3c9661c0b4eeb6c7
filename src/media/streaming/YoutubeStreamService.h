#pragma once

#include <optional>
#include <string>
#include <vector>

#include "media/streaming/IStreamProvider.h"
#include "media/streaming/YoutubeRecords.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Task.h"
#include "platform/online/http/HttpMessages.h"

namespace vandoria {

/// Links the player's Google account with the implicit flow, checks that the token was issued to this game, and sets
/// up a live broadcast bound to a live stream, whose ingest address it yields. It stands on the object of
/// `StreamServiceManager`.
///
/// Tokens, links, stream names and ingest addresses are never logged.
class YoutubeStreamService : public Component, public IStreamProvider {
public:
    enum class YoutubeBroadcastPrivacyStatus { private_, public_, unlisted };
    enum class YoutubeBroadcastLifeCycleStatus {
        lifeCycleStatusUnspecified,
        created,
        ready,
        testing,
        live,
        complete,
        revoked,
        testStarting,
        liveStarting
    };
    enum class YoutubeBroadcastRecordingStatus {
        liveBroadcastRecordingStatusUnspecified,
        notRecording,
        recording,
        recorded
    };

    /// The settings, taken from `StreamingPlatforms` when the component is made.
    std::string clientID;
    std::string redirectUri;
    std::vector<std::string> scope;
    std::string authorizationHost;
    /// The Data API's host and "/youtube/v3".
    std::string apiBase;
    std::string _responseType = "token";
    OnText onSuccessAction;
    /// Only a token issued to this game is kept.
    std::string _accessToken;
    /// The token-information host and "/oauth2/v1".
    std::string _googleApis;
    GoogleTokenDescription _googleTokenDescription;
    std::optional<YoutubeLiveStreamObject> _liveStreamResource;
    std::optional<YoutubeBroadcastResource> _broadcastResource;
    /// Failed transitions left, over the component's life.
    int32_t goLiveMaxTries = 3;

    void GetStreamToken(OnText onSuccess, OnFailure onError) override;
    void GetRtmpUrl(OnText onSuccess, OnFailure onError) override;
    /// YouTube keeps the broadcast's own title.
    void UpdateStreamInformation(const std::string& gameName, const std::string& description) override;
    bool IsSetUp() const override;
    Lifetime Life() const override { return Component::Life(); }

    void Login(OnText onSuccess);
    void Login();

    /// Moves the broadcast through testing to live; nothing without one.
    void GoLive();
    void StopBroadcast();
    void DeleteBroadcast();
    void DeleteLiveStream();

    /// Whether the held live stream is bound to the held broadcast.
    bool IsBound() const { return isBound; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeepLinkActivated(const std::string& url);
    Task Validate(std::string candidate);
    Task SetUpBroadcast(OnText onSuccess, OnFailure onError);
    Task Bind(OnText onSuccess, OnFailure onError);
    void Answer(const OnText& onSuccess) const;
    Task Transition(std::string status, double delay, bool partOfGoLive);
    void TransitionFailed();
    Task Delete(std::string path, bool broadcast);
    /// POSTs to the Data API; true for a status of exactly 200. Other answers are logged.
    Task Post(std::string path, std::vector<std::string> parts, std::string payload, double delay,
              online::HttpResponse& response);
    std::string ScheduledStartTime() const;

    bool isBound = false;
};

}  // namespace vandoria
