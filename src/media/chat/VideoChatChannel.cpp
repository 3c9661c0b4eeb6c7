/*
 * Drives a tile that has two sources of pictures, chosen by the kind of match. In a random match,
 * enabling it leads from a player id to a profile, then to a downloaded avatar, and
 * OnImageRetrieved puts that on the fitter. In a private match the refresh loop looks for the
 * chat's own image and hands its texture to the fitter. The request flags connect the asynchronous
 * answers with the polling in FetchRemote, and OnDisable ends both loops and the subscription.
 */
#include "media/chat/VideoChatChannel.h"

#include <exception>

#include "backend/pictures/TexturesCacheManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "media/chat/SoraChat.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/ui/graphics/Image.h"
#include "shell/widgets/Scrollers.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

constexpr double kFirstRefresh = 1;
/// While a private match's tile has no chat picture.
constexpr double kSearchPeriod = 1;
constexpr double kRefreshPeriod = 30;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;

bool IsRandomMatch(const Ref<PunManager>& match) {
    return match && match->israndommatch;
}

// Not the opposite of IsRandomMatch: without a match client both are false, so neither kind of
// picture is shown.
bool IsPrivateMatch(const Ref<PunManager>& match) {
    return match && !match->israndommatch;
}

}  // namespace

// The two landscape cases are half a turn apart, and iOS has them the other way round:
// LandscapeLeft gives 180 degrees on iOS and 0 on the other known families, LandscapeRight 0 and
// 180. Portrait gives none, so RefreshCam keeps the last turn.
std::optional<Vec3> VideoChatChannel::CameraTurn(ScreenOrientation orientation, DeviceFamily family) {
    if (family == DeviceFamily::Unkown) return std::nullopt;
    const bool isIOS = family == DeviceFamily::IOS;
    switch (orientation) {
        case ScreenOrientation::LandscapeLeft: return Vec3(0, 0, isIOS ? 180 : 0);
        case ScreenOrientation::LandscapeRight: return Vec3(0, 0, isIOS ? 0 : 180);
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown: break;
    }
    return std::nullopt;
}

void VideoChatChannel::OnCreate() {
    uiFitter = Object().Get<UIImageFitter>();
}

void VideoChatChannel::OnEnable() {
    Object().localRotation = kNoRotation;
    // Cleared before FetchRemote starts below, as a flag left from an earlier showing would end
    // its loop at once or keep it from requesting.
    remoteRetrieved = false;
    requestingremote = false;

    const Ref<PunManager> match = PunManager::IfExists();
    if (IsRandomMatch(match)) {
        Log::Info("is random Match");
        Log::Info("is local: {}", isLocal);
        if (unknown) StartAnimation();
        if (isLocal) {
            if (PlayFabAuthManager::IsLoggedIn())
                PlayfabImagePicture(PlayFabAuthManager::Instance()->Current->avatarUrl);
        } else {
            // The remote player can become known through this event or through the polling of
            // FetchRemote; both end in RetrieveFromPlayfabID. OnDisable removes the subscription
            // again.
            match->updatePlayer.Add(this, &VideoChatChannel::OnPlayerUpdate);
            fetchCO = Run(FetchRemote());
        }
    } else if (match && unknown && !unknown->Object().IsActive()) {
        unknown->Object().SetActive(true);
    }
    refreshCO = Run(RefreshCamRepeatedly());
}

// What was shown belongs to this showing: the next starts over, and a bot's picture handed in meanwhile stays.
void VideoChatChannel::OnDisable() {
    refreshCO.Stop();
    StopAllTasks();
    if (const Ref<PunManager> match = PunManager::IfExists()) match->updatePlayer.RemoveAll(this);
    if (uiFitter) uiFitter->ChangeTexture(nullptr);
    chatTexture.reset();
}

// Checks once a frame until a picture has arrived. A request goes out only when there is a match
// client, its remote id is filled in and no request is pending; a failure clears requestingremote,
// so the next frame tries again.
Task VideoChatChannel::FetchRemote() {
    Log::Info("Starting fetch routine![v]");
    while (true) {
        if (remoteRetrieved) {
            Log::Info("remote successfull[v]");
            co_return;
        }
        const Ref<PunManager> match = PunManager::IfExists();
        if (!requestingremote && match) {
            if (match->remoteplayfabID.empty()) {
                Log::Info("waiting player![v]");
            } else {
                Log::Info("remote requesting[v]");
                // Set before the call, so that an empty id or a failure reported during the call
                // can clear it without being overwritten.
                requestingremote = true;
                RetrieveFromPlayfabID(match->remoteplayfabID);
            }
        }
        co_await NextFrame();
    }
}

void VideoChatChannel::OnPlayerUpdate(const std::string& playfabID, const std::string& /*nickname*/,
                                      const std::string& /*squadID*/, bool islocal) {
    if (!islocal && !isLocal) RetrieveFromPlayfabID(playfabID);
}

void VideoChatChannel::RetrieveFromPlayfabID(const std::string& playfabid) {
    if (playfabid.empty()) {
        requestingremote = false;
        return;
    }
    // Captured now because the placeholder may have changed by the time the answer comes. It
    // affects only what is logged.
    const bool placeholderShown = unknown && unknown->Object().IsActive();
    if (placeholderShown) Log::Info("getting Profile[v]");
    const auto found = [this](const online::PlayerProfile& profile) {
        if (IsGone()) return;
        Log::Info("get Profile success[v]");
        PlayfabImagePicture(profile.avatarUrl);
    };
    const auto failed = [this, placeholderShown](const online::BackendError&) {
        // The answer may come after the tile began to be destroyed, so this check precedes any use
        // of its members.
        if (IsGone()) return;
        requestingremote = false;
        if (placeholderShown) {
            Log::Info("get Profile failure[v]");
        } else {
            Log::Info("get Profile fail[v]");
        }
    };
    Service<online::BackendClient>().GetProfile(playfabid, {this, found}, {this, failed});
}

void VideoChatChannel::PlayfabImagePicture(const std::string& imageurl) {
    // A second request is dropped, not queued; the pending download decides what the tile shows.
    if (isFetching) return;
    isFetching = true;
    const auto fetched = [this](TexturePtr texture) {
        if (IsGone()) return;
        // Worked out before the call: as arguments of one call, the test and the move have no
        // fixed order, and the test could see an emptied pointer.
        const bool success = texture != nullptr;
        OnImageRetrieved(success, std::move(texture));
        isFetching = false;
    };
    const auto failed = [this] {
        if (IsGone()) return;
        requestingremote = false;
        isFetching = false;
    };
    TexturesCacheManager::GetTextureOther(imageurl, {this, fetched}, {this, failed});
}

void VideoChatChannel::OnImageRetrieved(bool success, TexturePtr texture) {
    if (IsGone()) return;
    // A standard exception stops here, so the download callback still gets to clear isFetching.
    try {
        Image* const image = uiFitter ? uiFitter->RawImageComponent() : nullptr;
        // The chat supplies the picture in a private match, so a late avatar must not replace it.
        if (IsPrivateMatch(PunManager::IfExists())) {
            if (image) image->uv = kFlippedUv;
            return;
        }
        if (!success) {
            Log::Info("get image fail[v]");
            remoteRetrieved = false;
            requestingremote = false;
            return;
        }
        Log::Info("get image success[v]");
        if (!isLocal) {
            // Ends the polling for the remote player. A local tile never started it and leaves the
            // flags alone.
            fetchCO.Stop();
            remoteRetrieved = true;
            requestingremote = false;
        }
        // From here on the fitter holds an ordinary picture, which DropLostPicture must not take
        // for the chat's.
        chatTexture.reset();
        uiFitter->ChangeTexture(std::move(texture));
        if (image) image->uv = kUprightUv;
        StopAnimation();
    } catch (const std::exception& error) {
        Log::Warning("[VideoChatChannel] the picture cannot be shown: {}", error.what());
    }
}

Task VideoChatChannel::RefreshCamRepeatedly() {
    co_await Seconds(kFirstRefresh);
    while (true) {
        CallRefreshCam();
        if (IsSearching()) {
            co_await Seconds(kSearchPeriod);
        } else {
            // A chat tile that goes is looked for again at once.
            const bool showsChat = FoundImage() != nullptr;
            const double due = Time::Now() + kRefreshPeriod;
            // If the chat's tile is found at 10 seconds, due is 40. Should it go at 12, the wait
            // ends there and CallRefreshCam searches at once; if that finds nothing, the loop
            // falls back to the search period. When no chat tile was found, as in a random match,
            // only the deadline ends the wait.
            co_await Until([this, showsChat, due] { return Time::Now() >= due || (showsChat && !FoundImage()); });
        }
    }
}

void VideoChatChannel::CallRefreshCam() {
    if (!IsPrivateMatch(PunManager::IfExists())) return;
    // The picture shows in the call that finds it.
    if (!FoundImage()) {
        // Must run before the new search, while chatTexture still names the texture of the tile
        // that went.
        DropLostPicture();
        soraFoundImage = FindSoraCamImage(isLocal);
    }
    // Asked again, because the search may return nothing or an image whose object is already being
    // destroyed.
    if (!FoundImage()) {
        soraFoundImage = {};
        StartAnimation();
        return;
    }
    StopAnimation();
    RefreshCam();
}

Image* VideoChatChannel::FindSoraCamImage(bool isLocal) {
    const Ref<SoraManagerV2> manager = SoraManagerV2::IfExists();
    if (!manager || !manager->soraChat) return nullptr;
    return isLocal ? manager->soraChat->localCamera() : manager->soraChat->remoteCamera();
}

void VideoChatChannel::RefreshCam() {
    const Ref<SoraManagerV2> manager = SoraManagerV2::IfExists();
    if (!manager) return;
    const DeviceFamily family = isLocal ? manager->deviceFamilyLocal : manager->deviceFamilyRemote;
    // Done before the texture comparison below, so the tile follows a rotated screen even when the
    // texture is the same.
    if (const std::optional<Vec3> turn = CameraTurn(CurrentScreenOrientation(), family)) {
        Object().localRotation = Euler(*turn);
    }

    Image* const found = FoundImage();
    if (!found || !uiFitter || uiFitter->GetTexture() == found->texture) return;
    // The chat goes on drawing into that texture, so the tile shows live video from now on.
    uiFitter->ChangeTexture(found->texture);
    // Remembered so that DropLostPicture can recognise it on the fitter later.
    chatTexture = found->texture;
    if (Image* const image = uiFitter->RawImageComponent()) image->uv = found->uv;
}

void VideoChatChannel::StartAnimation() {
    if (!unknown) return;
    SceneObject& placeholder = unknown->Object();
    placeholder.SetActive(true);
    // A scrolling placeholder has its own movement and gets no tween.
    if (placeholder.Get<UIRawImageScroll>()) return;
    // The search calls this repeatedly, so a running tween is left to go on instead of being
    // restarted.
    if (tweenMade && unknownTween.IsPlaying()) return;
    // A tween that was completed is gone, so playing it again is making it again.
    placeholder.localScale = Vec3(1);
    const float strength = glm::length(Vec3(animationForce));
    // With the default force of -0.1 the vector's length is about 0.173, and dividing by 0.25
    // gives about 0.69 seconds. A zero or negative animationDuration gives 0 instead of a division
    // by zero.
    const float duration = animationDuration > 0 ? strength / animationDuration : 0;
    unknownTween = PunchScale(placeholder, Vec3(animationForce), duration, kPunchVibrato, kPunchElasticity)
                       .SetLoops(Tween::kForever, Loop::Yoyo);
    tweenMade = true;
}

void VideoChatChannel::StopAnimation() {
    if (!unknown) return;
    SceneObject& placeholder = unknown->Object();
    if (placeholder.Get<UIRawImageScroll>()) placeholder.SetActive(false);
    if (tweenMade && unknownTween.IsPlaying()) {
        unknownTween.Complete();
        placeholder.SetActive(false);
    }
}

Image* VideoChatChannel::FoundImage() const {
    Image* const image = soraFoundImage.Get();
    return image && !image->Object().IsDestroyed() ? image : nullptr;
}

bool VideoChatChannel::IsSearching() const {
    return IsPrivateMatch(PunManager::IfExists()) && !FoundImage();
}

// Goes up from the tile's own object to the root, so that a late answer is also ignored while a
// parent is being torn down.
bool VideoChatChannel::IsGone() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (object->IsDestroyed()) return true;
    }
    return false;
}

void VideoChatChannel::DropLostPicture() {
    // Locked before the reset, which would lose it. If the texture no longer exists, or the fitter
    // shows another one, the fitter is left alone.
    const TexturePtr lost = chatTexture.lock();
    chatTexture.reset();
    if (lost && uiFitter && uiFitter->GetTexture() == lost) uiFitter->ChangeTexture(nullptr);
}

}  // namespace vandoria
