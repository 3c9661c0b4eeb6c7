/*
 * Publishes the game as a live stream: a copy of the screen, with the microphone and the game's
 * sound mixed together. StartSoraStream clears away an earlier stream, connects the client, then
 * opens the microphone and makes the sound capture. These two fill micQueue and gameQueue, which
 * LateUpdate mixes and hands to the client each frame, while Update dispatches the client's
 * events. DisposeSora takes the stream down again, both before a new one is set up and when the
 * registered component is destroyed.
 */
#include "media/stream/SoraStream.h"

#include "media/chat/SoraSettings.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/stream/FMODDspCapture.h"
#include "media/stream/SoundQueue.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/RendererData.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/services/Localizer.h"
#include "platform/rtc/capture/AwaitLeave.h"
#include "platform/rtc/capture/Microphone.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Image.h"
#include "shell/core/GameEventsManager.h"

namespace vandoria {
namespace {

constexpr char kBackgroundMusic[] = "Background Music";
constexpr double kStatsPeriod = 5;

struct StreamInstance {
    Ref<SoraStream> stream;
};

void Resync() {
    if (const Ref<SoraManagerV2> manager = SoraManagerV2::IfExists()) manager->Resync();
}

bool IsStreaming() {
    const Ref<SoraManagerV2> manager = SoraManagerV2::IfExists();
    return manager && manager->isStreaming;
}

/// Two values of the same sign add up to no more than full scale; opposite signs simply add.
float MixValue(float g, float h) {
    // For 0.5 and 0.5 the result is 1 - 0.25 = 0.75, for -0.5 and -0.5 it is -1 + 0.25 = -0.75,
    // and for 0.5 and -0.25 it is 0.25. The bound for equal signs holds as long as both inputs lie
    // within -1 to 1.
    const float p = g * h;
    if (p > 0 && g > 0) return g + h - p;
    if (p > 0) return g + h + p;
    return g + h;
}

/// The screen's width over its height, as the widgets see it.
float ScreenAspect() {
    const UiSystem* const ui = FindService<UiSystem>();
    // Without a UI system 1920 by 1080 is assumed, about 1.78. A height of 0 gives 1 instead of a
    // division by zero.
    const Vec2 size = ui ? ui->ScreenSize() : Vec2{1920, 1080};
    return size.y > 0 ? size.x / size.y : 1.0f;
}

}  // namespace

Ref<SoraStream> SoraStream::Instance() {
    return Static<StreamInstance>().stream;
}

SoraStream::SoraStream() = default;

SoraStream::~SoraStream() {
    // First, so that nothing calls back into the members that go before it.
    micDevice.reset();
    sora.reset();
}

void SoraStream::OnCreate() {
    StreamInstance& registry = Static<StreamInstance>();
    if (registry.stream && registry.stream.Get() != this) return Object().Destroy();
    registry.stream = this;
    registered = true;
    Object().MakePersistent();
    micQueue = std::make_shared<SoundQueue>(MAX_QUEUE_SIZE);
    gameQueue = std::make_shared<SoundQueue>(MAX_QUEUE_SIZE);
}

void SoraStream::OnFirstFrame() {
    if (!registered) return;
    LogDevices("video capturer devices", Sora::GetVideoCapturerDevices());
    LogDevices("audio recording devices", Sora::GetAudioRecordingDevices());
    LogDevices("audio playout devices", Sora::GetAudioPlayoutDevices());
    Run(RequestStatsEveryFiveSeconds());
    SwitchScreenCopy(false);
}

void SoraStream::OnDestroy() {
    // A duplicate turned away in OnCreate never got its queues, and DisposeSora would also clear
    // the registered capture, which belongs to the live stream.
    if (!registered) return;
    DisposeSora();
    Static<StreamInstance>().stream = {};
}

void SoraStream::Update() {
    if (sora) sora->DispatchEvents();
}

void SoraStream::LateUpdate() {
    if (!sora) return;
    ShowCameraOverlay();
    sora->OnRender();
    MixAndPush();
}

void SoraStream::ShowCameraOverlay() {
    ScreenCopyPass* const pass = rendererData ? rendererData->ScreenCopy() : nullptr;
    if (!pass) return;
    // A camera that runs, but is hidden with the stream's layer, as during a chat, still shows in the stream; one that
    // the screen shows already is in the copy once.
    const Image* const camera = cameraOverlay.Get();
    const bool runs = camera && camera->Object().IsActive() && !camera->Object().IsActiveInHierarchy();
    pass->material.overlay = runs ? camera->texture : nullptr;
}

Task SoraStream::RequestStatsEveryFiveSeconds() {
    // One loop serves successive streams: the client is looked at only after each wait, so one
    // that was started or ended in between is taken into account.
    while (true) {
        co_await Seconds(kStatsPeriod);
        if (sora) sora->GetStats([](const std::string&) {});
    }
}

void SoraStream::StartSoraStream(const std::string& chanID, std::function<void(const std::string&)> onSuccess) {
    // A given channel is remembered for later starts; an empty one falls back on the channel set
    // before.
    if (!chanID.empty()) channelId = chanID;
    std::string url = signalingUrl;
    std::string channel = channelId;
    std::string key = signalingKey;
    // The settings are read only when neither address nor channel is set. If either is still empty
    // afterwards, the call ends before InitSora, so a stream that is already running goes on.
    if (url.empty() && channel.empty()) ReadSoraSettings(url, channel, key, "SoraStream");
    if (url.empty() || channel.empty()) return;

    InitSora();
    Sora::Config config;
    config.SignalingUrl = url;
    config.ChannelId = channel;
    config.Metadata = SoraMetadata(key);
    config.Role = Role();
    config.Multistream = false;
    config.VideoCodec = videoCodec;
    config.AppAudioInput = true;
    config.AppAudioOutput = false;
    config.AudioOnly = false;
    config.VideoWidth = streamWidth;
    config.VideoHeight = streamHeight;
    UseScreenCopy(config);
    if (!sora->Connect(config)) {
        sora->Dispose();
        sora.reset();
        return;
    }
    // Must be set before the microphone is started: OpenMicrophone gives up after its wait while
    // this is false, and OnSampleBuffer drops what it receives.
    publishing = true;
    StartMicrophone();
    StartCapture();
    if (onSuccess) onSuccess("yes");
}

void SoraStream::InitSora() {
    // The old client, microphone and capture go first, so that two streams don't feed the same
    // queues.
    DisposeSora();
    sora = std::make_unique<Sora>();
    sora->OnAddTrack([this](uint32_t track) {
        Resync();
        // Sound queued before the track existed is dropped, so the track doesn't begin with a
        // backlog.
        gameQueue->Clear();
        micQueue->Clear();
        trackId = track;
    });
    sora->OnRemoveTrack([this](uint32_t) { trackId = 0; });
    sora->OnNotify([](const std::string&) {});
}

/// Points the client at the screen-copy pass's texture, and fits the screen into the stream's proportions.
bool SoraStream::UseScreenCopy(Sora::Config& config) {
    ScreenCopyPass* const pass = rendererData ? rendererData->ScreenCopy() : nullptr;
    if (!pass || streamWidth <= 0 || streamHeight <= 0) return false;
    TexturePtr texture = std::make_shared<Texture>();
    texture->width = streamWidth;
    texture->height = streamHeight;
    // Four values for each pixel: 1280 by 720 takes 3,686,400. The factors are widened first, so
    // the product isn't formed in int.
    texture->pixels.assign(static_cast<size_t>(streamWidth) * static_cast<size_t>(streamHeight) * 4, 0);
    pass->destination = texture;
    pass->isActive = true;
    rendererData->SetDirty();
    config.streamTexture = texture;
    config.CapturerType = Sora::CapturerType::AppTexture;

    // One axis keeps the scale 1 and the other gets the ratio of the two shapes, which is 1 or
    // more. A 4:3 screen in a 16:9 stream has a = 1.333 below r = 1.778, so U gets 1.333 and V
    // gets 1. A 2:1 screen gives U 1 and V 2 / 1.778 = 1.125.
    const float a = ScreenAspect();
    const float r = static_cast<float>(streamWidth) / static_cast<float>(streamHeight);
    pass->material.SetFloat("_UScale", a < r ? r / a : 1.0f);
    pass->material.SetFloat("_VScale", a < r ? 1.0f : a / r);
    pass->material.SetFloat("_UScaleOverlay", 3 * a);
    pass->material.SetFloat("_VScaleOverlay", 3.125f / a * 3 * a);
    return true;
}

void SoraStream::SwitchScreenCopy(bool on) {
    ScreenCopyPass* const pass = rendererData ? rendererData->ScreenCopy() : nullptr;
    // Stops when nothing would change, so the renderer data is marked dirty only for a real
    // switch.
    if (!pass || pass->isActive == on) return;
    pass->isActive = on;
    rendererData->SetDirty();
}

void SoraStream::StartMicrophone() {
    const std::optional<Sora::DeviceInfo> device = ChooseMicrophone(Sora::GetAudioRecordingDevices());
    rtc::MediaSystem* const system = FindService<rtc::MediaSystem>();
    if (!device || !system) return Log::Error("SoraChat: No MIC Device");
    openingMicrophone = Run(OpenMicrophone(device->DeviceName));
}

// The name is taken by value because the coroutine may go on after StartMicrophone has returned
// and its local device is gone.
Task SoraStream::OpenMicrophone(std::string name) {
    rtc::MediaSystem& system = Service<rtc::MediaSystem>();
    co_await rtc::AwaitLeave(system, rtc::Medium::Microphone);
    // The stream may have ended during the wait for leave, and a microphone opened now would
    // belong to no stream.
    if (!publishing) co_return;
    // A refused microphone records silence, which the game's sound is mixed with as before.
    if (!system.Allows(rtc::Medium::Microphone))
        GameEventsManager::Instance()->OnShowMessage(
            Term("Your microphone is off: the stream carries the game's sound."));
    micDevice = std::make_unique<rtc::Microphone>(
        system, [this](std::span<const float> samples) { OnSampleBuffer(samples, 0); });
    Log::Info("SoraChat: Found MIC: {0} RATE: {1} Channels: {2} RUN: {3} Type: {4}", name, rtc::Microphone::kSampleRate,
              rtc::Microphone::kChannels, true, "Microphone");
    Log::Info("SoraChat: MIC HAS ECHO: {0} isON: {1}", false, false);
}

std::optional<Sora::DeviceInfo> SoraStream::ChooseMicrophone(const std::vector<Sora::DeviceInfo>& devices) {
    // A first device named "Background Music" is passed over for the second. If it is the only
    // one, index 1 is out of range and there is no microphone; an empty list fails the same test
    // with index 0.
    const size_t chosen = !devices.empty() && devices[0].DeviceName == kBackgroundMusic ? 1 : 0;
    if (chosen >= devices.size()) return std::nullopt;
    return devices[chosen];
}

void SoraStream::StartCapture() {
    SceneObject& object = CreateObject("FMODCapture");
    FMODDspCapture& capture = object.Add<FMODDspCapture>();
    FMODCapturer = capture;
    // The queue is shared, not handed over: the capture fills it from the mixing thread, and
    // MixAndPush empties it here.
    capture.SetSampleQueue(gameQueue);
}

void SoraStream::OnSampleBuffer(std::span<const float> samples, int64_t /*timestamp*/) {
    // Samples that arrive once publishing has ended are dropped, so they don't pile up for the
    // next stream.
    if (publishing) micQueue->AppendBounded(samples, MAX_QUEUE_SIZE);
}

void SoraStream::MixAndPush() {
    // Needs a live client, which LateUpdate has checked. Both queues stay locked until
    // ProcessAudio returns, so the capture's Queue waits meanwhile. Code that needs both locks
    // must take them in this order, or two threads could block each other.
    const std::scoped_lock micLock(micQueue->mutex);
    const std::scoped_lock gameLock(gameQueue->mutex);
    const int frames = MixQueued(micQueue->values, gameQueue->values, sampleBuffer);
    sora->ProcessAudio(sampleBuffer, 0, frames);
}

int SoraStream::MixQueued(std::vector<float>& mic, std::vector<float>& game, std::vector<float>& mixed) {
    // Only as much as both queues hold is mixed, and the rest waits for its counterpart. With 6
    // microphone and 4 game values, 4 are mixed, 2 microphone values stay queued and the result is
    // 2, since a frame is two values. If either queue is empty, the result is 0.
    const size_t n = std::min(mic.size(), game.size());
    // The buffer grows but never shrinks, so values past n may be left from an earlier call; the
    // returned frame count tells how much of it counts.
    if (mixed.size() < n) mixed.resize(n);
    for (size_t i = 0; i < n; ++i) mixed[i] = MixValue(mic[i], game[i]);
    mic.erase(mic.begin(), mic.begin() + static_cast<ptrdiff_t>(n));
    game.erase(game.begin(), game.begin() + static_cast<ptrdiff_t>(n));
    return static_cast<int>(n / 2);
}

void SoraStream::ResetBuffer() {
    if (!IsStreaming()) return;
    micQueue->Clear();
    gameQueue->Clear();
}

void SoraStream::DisposeSora() {
    // Cleared first, so that samples arriving during the tear-down are dropped. Each step below
    // checks for its part, which lets this run when there is no stream or only half of one.
    publishing = false;
    // Stopped here because an opening that still waits for leave could otherwise go on into the
    // next stream, where publishing is true again.
    openingMicrophone.Stop();
    if (sora) {
        sora->Dispose();
        sora.reset();
        // Its track goes with it, and no handler hears of that any more.
        trackId = 0;
    }
    if (micDevice) {
        micDevice.reset();
        micQueue->Clear();
    }
    // A new capture may be made in this very frame, before the old one's tear-down.
    FMODDspCapture::instance() = {};
    if (FMODDspCapture* const capture = FMODCapturer.Get()) {
        // The queue is taken away before it is cleared, since the capture may outlive this call
        // and would go on filling it from the mixing thread.
        capture->SetSampleQueue({});
        capture->Object().Destroy();
        FMODCapturer = {};
        gameQueue->Clear();
    }
    SwitchScreenCopy(false);
}

size_t SoraStream::QueuedMicrophone() const {
    return micQueue->Size();
}

size_t SoraStream::QueuedGame() const {
    return gameQueue->Size();
}

FMODDspCapture* SoraStream::Capturer() const {
    return FMODCapturer.Get();
}

}  // namespace vandoria
