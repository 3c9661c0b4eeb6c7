/*
 * Starts and stops the video chat and the live stream, and keeps the camera preview, the stream's
 * layer and the microphone in step with them. The flags `isStreaming` and `isinChat` decide what
 * shows and what a switch changes at once. A stream goes from `StreamButton` through `StartStream`
 * to the task `InitializeStream`, which waits for a source and publishes on it, while
 * `StartStreamVip` publishes directly. Both ways report success to `OnStreamingInitialized` and
 * clean up through `EndStream` when the start is refused.
 */
#include "media/coordinator/SoraManagerV2.h"

#include "backend/session/PlayFabAuthManager.h"
#include "media/audio/ForceAudioOutput.h"
#include "media/audio/VolumeManager.h"
#include "media/camera/CameraPreviewManager.h"
#include "media/chat/SoraChat.h"
#include "media/stream/SoraStream.h"
#include "media/streaming/StreamServiceManager.h"
#include "platform/base/Strings.h"
#include "platform/engine/services/Preferences.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr char kMicKey[] = "mic";
constexpr char kEarKey[] = "ear";
constexpr double kResyncPeriod = 15;
/// How long the media server may take to make the stream's source.
constexpr double kSourceTimeout = 15;
constexpr const char* kCountdown[] = {"3", "2", "1", "GO!"};

// The comparison ignores case, so the stored "True" and the fallback "true" both count as on;
// other text counts as off.
bool StoredSwitch(const char* key, const char* fallback) {
    return EqualsIgnoringCase(Service<Preferences>().GetString(key, fallback), "true");
}

void StoreSwitch(const char* key, bool value) {
    Service<Preferences>().SetString(key, value ? "True" : "False");
}

void ShowIcon(const Ref<Image>& icon, bool on, const TexturePtr& onPicture, const TexturePtr& offPicture) {
    if (icon) icon->texture = on ? onPicture : offPicture;
}

std::string StreamUrl() {
    const Ref<GlobalGameManager> global = GlobalGameManager::IfExists();
    return global ? global->SoraStreamUrl : std::string();
}

}  // namespace

void SoraManagerV2::OnAwake() {
    isPersistent = true;
    deviceFamilyLocal = DeviceFamily::Android;
}

void SoraManagerV2::Update() {
    if (!PlayFabAuthManager::Exist() || !canvasStreaming) return;
    // A stream goes on beneath a chat, but its layer hides until the chat ends. The state is
    // compared first, so `SetActive` runs only on a change.
    const bool shown = isStreaming && !isinChat;
    if (canvasStreaming->IsActive() != shown) canvasStreaming->SetActive(shown);
}

void SoraManagerV2::StartChat(const std::string& name) {
    if (isStreaming && canvasStreaming) canvasStreaming->SetActive(false);
    if (soraChat) {
        const Ref<GlobalGameManager> global = GlobalGameManager::IfExists();
        soraChat->signalingUrl = global ? global->SoraChatUrl : std::string();
        soraChat->StartSoraChat(name);
    }
    ApplyMicrophoneSwitch();
    isinChat = true;
}

void SoraManagerV2::StopChat() {
    VolumeManager::outChatMode();
    if (soraChat) soraChat->DisposeSora();
    isinChat = false;
    if (!isStreaming) return;
    if (canvasStreaming) canvasStreaming->SetActive(true);
    ShowStreamerCam(true, false);
}

void SoraManagerV2::StartStream(const std::string& /*streamname*/) {
    if (soraStream) soraStream->signalingUrl = StreamUrl();
    ApplyMicrophoneSwitch();
    // An earlier start may still be waiting for its source or counting down; it is stopped so that
    // two do not publish side by side.
    initializing.Stop();
    initializing = Run(InitializeStream(StreamServices::TWITCH));
}

Task SoraManagerV2::InitializeStream(StreamServices service) {
    const Ref<StreamServiceManager> sources = StreamServiceManager::IfExists();
    if (sources && !sources->activeStreams.empty()) {
        // A source that is there already: no duck, no countdown and no restream request.
        if (!PublishOnSource()) EndStream();
        co_return;
    }
    if (!sources) co_return EndStream();
    VolumeManager::inStreamMode();
    sources->CreateStreamSource(SoraStreamType::liveApp);
    const double deadline = Time::Now() + kSourceTimeout;
    // A refused creation ends the wait as soon as it is known, and a lost one after the time-out.
    co_await Until([&] {
        // `sources` is tested first and on each check, because the manager can go away while the
        // task waits. However the wait ends, `PublishOnSource` then sorts a usable source from a
        // failure.
        return !sources || sources->activeStreams.contains(SoraStreamType::liveApp) ||
               !sources->isCreatingStreamSource || Time::Now() >= deadline;
    });
    if (!PublishOnSource()) co_return EndStream();
    co_await CountDown();
    // The handler keeps its own `Ref` by value, so it needs nothing of this coroutine's frame when
    // the reply comes, and it tests the `Ref` again before use.
    const Ref<StreamServiceManager> restream = sources;
    if (restream) {
        restream->GetRtmpUrl(service,
                             {this,
                              [restream](const std::string& url) {
                                  if (restream) restream->AddRtmpUrl(SoraStreamType::liveApp, url);
                              }},
                             {});
    }
}

bool SoraManagerV2::PublishOnSource() {
    const Ref<StreamServiceManager> sources = StreamServiceManager::IfExists();
    if (!sources || !soraStream) return false;
    const auto found = sources->activeStreams.find(SoraStreamType::liveApp);
    if (found == sources->activeStreams.end() || found->second.streamId.empty()) return false;
    soraStream->StartSoraStream(found->second.streamId,
                                [this](const std::string& channel) { OnStreamingInitialized(channel); });
    return soraStream->IsPublishing();
}

// Four texts of one second each hold the caller for about 4 seconds before the restream is asked
// for. A stop in between leaves a text standing, which `EndStream` clears.
Task SoraManagerV2::CountDown() {
    for (const char* count : kCountdown) {
        if (timertext) timertext->SetText(count);
        co_await Seconds(1);
    }
    if (timertext) timertext->SetText("");
}

// `isStreaming` is not set here but by `OnStreamingInitialized`, so a first start keeps the layer
// hidden until the client reports success, though outside a chat the camera preview is asked for
// beforehand.
void SoraManagerV2::StartStreamVip(const std::string& streamname) {
    if (!soraStream) return;
    soraStream->signalingUrl = StreamUrl();
    ApplyMicrophoneSwitch();
    if (!isinChat) ShowStreamerCam(true, false);
    soraStream->StartSoraStream(streamname, [this](const std::string& channel) { OnStreamingInitialized(channel); });
    // A refused connect leaves nothing running, and nothing shown.
    if (!soraStream->IsPublishing()) StopStream();
}

void SoraManagerV2::StreamButton() {
    if (isStreaming) {
        StopStream();
        for (TaskHandle& task : std::exchange(resyncing, {})) task.Stop();
        return;
    }
    // Asked only for a start: a player who is no longer logged in can still stop a stream.
    if (!PlayFabAuthManager::IsLoggedIn()) return;
    // Set before the start, which ends it again at once when it cannot even begin.
    if (!isinChat) ShowStreamerCam(true, false);
    isStreaming = true;
    StartStream("");
}

// The start goes first, so that it cannot wake after the clean-up and publish again.
void SoraManagerV2::StopStream() {
    initializing.Stop();
    EndStream();
}

// Also runs for a start that never published, so each step must bear having nothing to undo.
// Clearing `isStreaming` makes `Update` hide the layer.
void SoraManagerV2::EndStream() {
    if (timertext) timertext->SetText("");
    VolumeManager::outStreamMode();
    if (cameraPreviewManager) cameraPreviewManager->StopCameraPreview();
    if (soraStream) soraStream->DisposeSora();
    isStreaming = false;
}

void SoraManagerV2::OnStreamingInitialized(const std::string& /*channelID*/) {
    isStreaming = true;
    ShowStreamerCam(true, false);
    resyncing.push_back(Run(ResyncEveryFifteenSeconds()));
}

// Waits before it acts, so the first resync comes 15 seconds after the success and the next at 30.
// The loop has no exit of its own: `StreamButton` stops it through `resyncing`.
Task SoraManagerV2::ResyncEveryFifteenSeconds() {
    while (true) {
        co_await Seconds(kResyncPeriod);
        Resync();
    }
}

// Hiding stops the preview when forced; otherwise only when it runs and no chat is on, so a hide
// during a chat leaves the camera running. Showing starts the preview only when it is not running,
// so a repeated call does not start it twice.
void SoraManagerV2::ShowStreamerCam(bool show, bool forceShutdownCam) {
    if (streamButton) streamButton->Object().SetActive(show);
    CameraPreviewManager* const preview = cameraPreviewManager.Get();
    if (show) {
        if (preview && !preview->isRunning()) preview->StartCameraPreview();
    } else if (preview && (forceShutdownCam || (preview->isRunning() && !isinChat))) {
        preview->StopCameraPreview();
    }
    ShowIcon(campreview, show, camon, camoff);
}

void SoraManagerV2::SwapStreamUI() {
    const bool shown = streamButton && streamButton->Object().IsActiveInHierarchy();
    ShowStreamerCam(!shown, false);
}

bool SoraManagerV2::isMic() {
    return StoredSwitch(kMicKey, "true");
}

bool SoraManagerV2::isEarpiece() {
    return StoredSwitch(kEarKey, "false");
}

void SoraManagerV2::SetMic(bool active) {
    StoreSwitch(kMicKey, active);
    ShowIcon(microphone, isMic(), micon, micoff);
    if (isStreaming || isinChat) ForceAudioOutput::SetMicrophoneMute(!isMic());
}

void SoraManagerV2::SetEarPiece(bool active) {
    StoreSwitch(kEarKey, active);
    ShowIcon(earpiece, isEarpiece(), earon, earoff);
    ForceAudioOutput::SetCallOutput(isEarpiece() ? ForceAudioOutput::CallOutputType::AUDIO_OUTPUT_Earpiece
                                                 : ForceAudioOutput::CallOutputType::AUDIO_OUTPUT_Speaker);
}

// Outside a chat and a stream the switch changes only the preference, so each start applies it: a switch that shows
// "off" holds from the first word, and a mute left from before does not silence one that shows "on".
void SoraManagerV2::ApplyMicrophoneSwitch() {
    ForceAudioOutput::SetMicrophoneMute(!isMic());
}

void SoraManagerV2::Resync() {
    // Only a stream has sound queues to line up; the chat plays the peer's sound as it comes.
    if (soraStream) soraStream->ResetBuffer();
}

}  // namespace vandoria
