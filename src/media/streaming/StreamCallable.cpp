/*
 * Passes the set-up page's requests to `StreamServiceManager` with this connector's platform or
 * source kind, and raises the answers as events. A token can be fetched at once, but an ingest
 * address is of use only after a source of `streamType` has been created, since the address is
 * attached to that source.
 */
#include "media/streaming/StreamCallable.h"

#include "media/streaming/StreamServiceManager.h"
#include "platform/base/Log.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/engine/services/Localizer.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {
namespace {

StreamServiceManager& Streams() {
    return *StreamServiceManager::Instance();
}

const char* NameOf(StreamServices service) {
    switch (service) {
        case StreamServices::FACEBOOK: return "FACEBOOK";
        case StreamServices::TWITCH: return "TWITCH";
        case StreamServices::YOUTUBE: return "YOUTUBE";
        default: return "NONE";
    }
}

}  // namespace

// For `NONE` and `FACEBOOK` there is no provider, so neither handler runs and `isTokenRetrieved`
// stays as it was.
void StreamCallable::GetStreamingToken() {
    Streams().GetStreamingToken(serviceType, {this, &StreamCallable::OnTokenRetrieved},
                                {this, &StreamCallable::ShowConnectionError});
}

void StreamCallable::GetRtmpUrl() {
    // The failure callback is empty: a failed address request opens no pop-up, unlike a failed
    // token request.
    Streams().GetRtmpUrl(serviceType, {this, &StreamCallable::OnRtmpUrlRetrieved}, {});
}

void StreamCallable::CreateStreamSource() {
    Streams().CreateStreamSource(streamType);
}

void StreamCallable::UpdateStreamInfo() {
    Streams().UpdateStreamData(serviceType);
}

bool StreamCallable::IsPlatformSetUp() const {
    const Ref<IStreamProvider> provider = Streams().ProviderFor(serviceType);
    // The provider is tested first, since `ProviderFor` gives null for a service without one; that
    // counts as not set up.
    return provider && provider->IsSetUp();
}

void StreamCallable::OnTokenRetrieved(const std::string& token) {
    Log::Info("Token retrieved for {}; a connector holds a token: {}", NameOf(serviceType),
              Streams().HasOneTokenAtLeast());
    // Set before the event, so listeners that look at the flag see the new state. An empty token
    // clears it again.
    isTokenRetrieved = !token.empty();
    streamingTokenRetrieved(token);
}

void StreamCallable::OnRtmpUrlRetrieved(const std::string& rtmpUrl) {
    // Without a held source there is nothing to attach the address to, so it is dropped: no event
    // is raised and the server is not asked.
    if (!Streams().activeStreams.contains(streamType))
        return Log::Info("first you need to generate a broadcast service");
    rtmpUrlRetrieved(rtmpUrl);
    Streams().AddRtmpUrl(streamType, rtmpUrl);
}

void StreamCallable::Update() {
    if (Service<Keyboard>().DevelopmentKeyWentDown("space")) ShowConnectionError();
}

void StreamCallable::ShowConnectionError() {
    PopUpManager& popUps = *PopUpManager::Instance();
    // One callback serves both places below, so either way the pop-up is simply released.
    const Callback<> release(&popUps, &PopUpManager::ReleaseCurrentPopUp);
    popUps.CreateSettingsPopUp(Translate(kErrorTitle), Translate(kErrorDescription), release, {}, release,
                               PopUpType::UNKNOWN_ERROR);
}

}  // namespace vandoria
