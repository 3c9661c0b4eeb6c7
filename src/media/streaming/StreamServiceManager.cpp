/*
 * Runs the life of the media server's stream sources: create, add a restream address, start, stop,
 * delete. `activeStreams` is the shared state: a creation's answer fills it, later requests take
 * their stream id from it, and a confirmed deletion after a stop empties it. A request for a kind
 * that is not held is dropped without a callback, so creation has to have been answered first.
 * Platform requests go to the matching provider instead and do not touch the map.
 */
#include "media/streaming/StreamServiceManager.h"

#include "backend/rest/AwsNetworkRequestManager.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/streaming/StreamCallable.h"
#include "media/streaming/TwitchStreamService.h"
#include "media/streaming/YoutubeStreamService.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {
namespace {

AwsNetworkRequestManager& Rest() {
    return *AwsNetworkRequestManager::Instance();
}

/// The server tells the kind by the publishing address, whatever was asked for.
SoraStreamType KindOf(const BroadCastObject& record) {
    // Letter case does not matter: an address containing "WebRTCApp" gives `webRtcApp`. An address
    // that names neither kind counts as `liveApp`.
    return ContainsIgnoringCase(record.rtmpURL, NameOf(SoraStreamType::webRtcApp)) ? SoraStreamType::webRtcApp
                                                                                   : SoraStreamType::liveApp;
}

}  // namespace

void StreamServiceManager::OnAwake() {
    isPersistent = true;
    Engine::Current().onQuit.Add(this, &StreamServiceManager::OnQuit);
}

void StreamServiceManager::OnEnable() {
    // A provider that was assigned beforehand is kept.
    if (!_twitchStreamService) _twitchStreamService = Ref<IStreamProvider>(Object().Get<TwitchStreamService>());
    if (!_youtubeStreamService) _youtubeStreamService = Ref<IStreamProvider>(Object().Get<YoutubeStreamService>());
}

void StreamServiceManager::OnDisable() {
    // With nothing held there is nothing to delete, so the client is not even looked up.
    if (activeStreams.empty()) return;
    // Only while the client is there: it is not made again for this.
    if (const Ref<AwsNetworkRequestManager> rest = AwsNetworkRequestManager::IfExists())
        DeleteAll(*rest, {this, [](const std::string&) {}});
}

void StreamServiceManager::OnQuit() {
    if (activeStreams.empty()) return;
    if (const Ref<AwsNetworkRequestManager> rest = AwsNetworkRequestManager::Instance()) DeleteAll(*rest, {});
}

void StreamServiceManager::DeleteAll(AwsNetworkRequestManager& rest, Callback<const std::string&> onSuccess) {
    // The entries stay while the requests go out, so the map does not change under the loop.
    for (const auto& [kind, record] : activeStreams) rest.AntMedia_DeleteStream(kind, record.streamId, onSuccess, {});
}

void StreamServiceManager::Update() {
    // The picture is chosen anew each frame from the coordinator's state, so it needs no event.
    // While there is no coordinator it keeps its last texture.
    if (!RecordingButton || !RecordingButton->IsActiveInHierarchy() || !RecButton) return;
    if (const Ref<SoraManagerV2> sora = SoraManagerV2::IfExists()) RecButton->texture = sora->isStreaming ? stop : rec;
}

void StreamServiceManager::CreateStreamSource(SoraStreamType streamType) {
    // The flag is shared by both kinds: while a `liveApp` source is being made, a request for
    // `webRtcApp` is dropped too, not queued.
    if (activeStreams.contains(streamType) || isCreatingStreamSource) return;
    isCreatingStreamSource = true;
    // A failure has to clear the flag as well, or no source could be created any more.
    const auto failed = [this] {
        Log::Error("Failed to create stream");
        isCreatingStreamSource = false;
    };
    Rest().AntMedia_CreateStreamSource(streamType, description, {this, &StreamServiceManager::OnStreamCreated},
                                       {this, failed});
}

void StreamServiceManager::OnStreamCreated(const std::string& answer) {
    // Cleared before the answer is examined, so that an unusable one does not block the next
    // attempt.
    isCreatingStreamSource = false;
    const std::optional<BroadCastObject> record = TryFromJson<BroadCastObject>(answer);
    if (!record || record->rtmpURL.empty()) return;
    // The key is the kind told by the address, not the one asked for. If that kind is already
    // held, `try_emplace` leaves the held record in place.
    activeStreams.try_emplace(KindOf(*record), *record);
}

void StreamServiceManager::AddRtmpUrl(SoraStreamType streamType, const std::string& rtmpUrl) {
    const auto held = activeStreams.find(streamType);
    if (held != activeStreams.end()) Rest().AntMedia_AddRtmpSource(streamType, held->second.streamId, rtmpUrl, {}, {});
}

void StreamServiceManager::StartStream(SoraStreamType streamType) {
    const auto held = activeStreams.find(streamType);
    if (held == activeStreams.end()) return;
    const auto failed = [] { Log::Error("Failed to start streaming session"); };
    Rest().AntMedia_StartStreamingSession(streamType, held->second.streamId, {}, {this, failed});
}

void StreamServiceManager::StopStream(SoraStreamType streamType) {
    const auto held = activeStreams.find(streamType);
    if (held == activeStreams.end()) return;
    // Deletion waits for the server to confirm the stop; if the stop fails, every source stays
    // held. With both kinds held, stopping `liveApp` sends one stop and then two deletions.
    const auto stopped = [this](const std::string&) {
        for (const auto& [kind, record] : activeStreams) {
            // An entry leaves the map only when its own deletion succeeds; until then
            // `CreateStreamSource` refuses that kind. `kind` is copied into the handler, so it
            // does not refer to the map node being erased.
            const auto deleted = [this, kind](const std::string&) { activeStreams.erase(kind); };
            Rest().AntMedia_DeleteStream(kind, record.streamId, {this, deleted}, {});
        }
    };
    const auto failed = [] { Log::Error("Failed to stop streaming session"); };
    Rest().AntMedia_StopStreamingSession(streamType, held->second.streamId, {this, stopped}, {this, failed});
}

Ref<IStreamProvider> StreamServiceManager::ProviderFor(StreamServices service) const {
    if (service == StreamServices::TWITCH) return _twitchStreamService;
    if (service == StreamServices::YOUTUBE) return _youtubeStreamService;
    // Null is an ordinary answer here, and callers have to test it.
    return nullptr;
}

void StreamServiceManager::GetStreamingToken(StreamServices service, OnText onSuccess, OnFailure onError) {
    if (const Ref<IStreamProvider> provider = ProviderFor(service)) provider->GetStreamToken(onSuccess, onError);
}

void StreamServiceManager::GetRtmpUrl(StreamServices service, OnText onSuccess, OnFailure onError) {
    if (const Ref<IStreamProvider> provider = ProviderFor(service)) provider->GetRtmpUrl(onSuccess, onError);
}

void StreamServiceManager::UpdateStreamData(StreamServices service) {
    if (const Ref<IStreamProvider> provider = ProviderFor(service))
        provider->UpdateStreamInformation(gameName, description);
}

bool StreamServiceManager::HasOneTokenAtLeast() {
    for (const Ref<StreamCallable>& callable : FindAllByType<StreamCallable>()) {
        // Overwritten for each connector until one has a token: with false, true, false the search
        // ends at the second and leaves true. With no connectors the old value stays, though the
        // method gives false.
        retrievedAToken = callable->isTokenRetrieved;
        if (retrievedAToken) return true;
    }
    return false;
}

}  // namespace vandoria
