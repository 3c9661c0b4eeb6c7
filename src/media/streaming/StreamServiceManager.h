#pragma once

#include <map>
#include <string>

#include "media/streaming/BroadCastObject.h"
#include "media/streaming/IStreamProvider.h"
#include "media/streaming/SoraStreamType.h"
#include "media/streaming/StreamServices.h"
#include "platform/engine/Texture.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

class AwsNetworkRequestManager;
class Image;

/// Keeps the game's stream sources on the media server, at most one of each kind, and is the door to the streaming
/// platforms. It outlives scene loads, so that its sources are not deleted when the stadium loads; the platforms'
/// providers are components of its own object.
class StreamServiceManager : public VMSingleton<StreamServiceManager> {
public:
    using OnText = IStreamProvider::OnText;
    using OnFailure = IStreamProvider::OnFailure;

    /// Taken from the object's own components when empty at enable time.
    Ref<IStreamProvider> _twitchStreamService;
    Ref<IStreamProvider> _youtubeStreamService;
    /// There is no such provider; it stays empty.
    Ref<IStreamProvider> _facebookStreamService;

    /// The held sources. Read it, do not write it.
    std::map<SoraStreamType, BroadCastObject> activeStreams;
    bool isCreatingStreamSource = false;

    /// The record button, its image, and its pictures while not streaming and while streaming.
    Ref<Image> RecButton;
    TexturePtr rec;
    TexturePtr stop;
    Ref<SceneObject> RecordingButton;

    /// The stream's title; the set-up page writes what the player types.
    std::string description = "Let's play Vandoria together!";
    std::string gameName = kDefaultGameName;
    /// That of the last connector looked at by `HasOneTokenAtLeast`.
    bool retrievedAToken = false;

    /// Asks the media server for a source of that kind, unless one is held or being made.
    void CreateStreamSource(SoraStreamType streamType);
    void StartStream(SoraStreamType streamType);
    /// Stops the held source of that kind, then deletes every held source.
    void StopStream(SoraStreamType streamType);
    /// Makes the address a restream target of the held source of that kind; nothing without one.
    void AddRtmpUrl(SoraStreamType streamType, const std::string& rtmpUrl);

    /// Only `TWITCH` and `YOUTUBE` have a provider; for any other service neither callback runs.
    void GetStreamingToken(StreamServices service, OnText onSuccess, OnFailure onError);
    void GetRtmpUrl(StreamServices service, OnText onSuccess, OnFailure onError);
    void UpdateStreamData(StreamServices service);

    /// Whether an active connector of the loaded scenes holds a token.
    bool HasOneTokenAtLeast();
    /// Only `TWITCH` and `YOUTUBE` have one.
    Ref<IStreamProvider> ProviderFor(StreamServices service) const;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStreamCreated(const std::string& answer);
    /// Asks the server to delete every held source; the map keeps them.
    void DeleteAll(AwsNetworkRequestManager& rest, Callback<const std::string&> onSuccess);
    void OnQuit();
};

}  // namespace vandoria
