/*
 * Wraps the native client's C functions in a C++ object. Each setter pins its handler on the heap
 * and registers the address as user data; the static callbacks turn that address back into the
 * handler, convert the native arguments and run it through Call, which stops exceptions. The
 * pointer p marks the object as usable: Dispose sets it to null, and the calls that need a client
 * test it first. Device listing needs no client and uses the same pinning for the length of one
 * call.
 */
#include "media/client/Sora.h"

#include <utility>

#include "media/audio/ForceAudioOutput.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/rtc/native/SoraExtensions.h"

namespace vandoria {
namespace {

/// Our engine has no version apart from the game's. The library does not read it.
constexpr char kEngineVersion[] = "Vandoria 1.0.0";
constexpr size_t kStereo = 2;

// Any value other than the first two, even one outside the enumeration, gives "sendrecv".
const char* RoleText(Sora::Role role) {
    if (role == Sora::Role::Sendonly) return "sendonly";
    return role == Sora::Role::Recvonly ? "recvonly" : "sendrecv";
}

/// A value outside the enumeration goes as its number, which the library refuses.
std::string NameOf(Sora::VideoCodec codec) {
    switch (codec) {
        case Sora::VideoCodec::VP9: return "VP9";
        case Sora::VideoCodec::VP8: return "VP8";
        case Sora::VideoCodec::H264: return "H264";
    }
    return std::to_string(static_cast<int>(codec));
}

std::string NameOf(Sora::AudioCodec codec) {
    if (codec == Sora::AudioCodec::OPUS) return "OPUS";
    return std::to_string(static_cast<int>(codec));
}

int Flag(bool value) {
    return value ? 1 : 0;
}

/// An exception ends only the handler, and does not cross the library.
template <class Handler, class... Args>
void Call(const Handler& handler, const Args&... args) {
    Guard("a Sora handler", [&] {
        if (handler) handler(args...);
    });
}

}  // namespace

Sora::Sora() : p(sora_create()) {}

// After an explicit Dispose p is null, so the teardown is not run a second time.
Sora::~Sora() {
    if (p) Dispose();
}

void Sora::OnAddTrack(TrackHandler handler) {
    if (!p) return;
    // The library holds the old address until the registration below, so replace a handler on the
    // thread that runs DispatchEvents, where no callback can come in between.
    onAddTrackHandle.Free();
    onAddTrackHandle = PinnedHandle<TrackHandler>(std::move(handler));
    sora_set_on_add_track(p, TrackCallback, onAddTrackHandle.UserData());
}

void Sora::OnRemoveTrack(TrackHandler handler) {
    if (!p) return;
    onRemoveTrackHandle.Free();
    onRemoveTrackHandle = PinnedHandle<TrackHandler>(std::move(handler));
    sora_set_on_remove_track(p, TrackCallback, onRemoveTrackHandle.UserData());
}

void Sora::OnNotify(TextHandler handler) {
    if (!p) return;
    onNotifyHandle.Free();
    onNotifyHandle = PinnedHandle<TextHandler>(std::move(handler));
    sora_set_on_notify(p, NotifyCallback, onNotifyHandle.UserData());
}

void Sora::OnHandleAudio(AudioHandler handler) {
    if (!p) return;
    // The audio thread may be in the earlier handler until the library has let go of it.
    if (onHandleAudioHandle.IsAllocated()) sora_set_on_handle_audio(p, nullptr, nullptr);
    onHandleAudioHandle.Free();
    onHandleAudioHandle = PinnedHandle<AudioHandler>(std::move(handler));
    sora_set_on_handle_audio(p, HandleAudioCallback, onHandleAudioHandle.UserData());
}

bool Sora::Connect(const Config& config) {
    if (!p) return false;
    // Both conditions are needed: with the texture capturer but no texture, the library gets a
    // null pointer, as it does for a camera.
    const bool fromTexture = config.CapturerType == CapturerType::AppTexture && config.streamTexture;
    if (fromTexture) streamTexture = config.streamTexture;
    // The strings made by NameOf are temporaries that live until this call returns, so their
    // pointers are valid only during it.
    const int result = sora_connect(
        p, kEngineVersion, config.SignalingUrl.c_str(), config.ChannelId.c_str(), config.Metadata.c_str(),
        RoleText(config.Role), Flag(config.Multistream), static_cast<int>(config.CapturerType),
        fromTexture ? streamTexture.get() : nullptr, config.VideoCapturerDevice.c_str(), config.VideoWidth,
        config.VideoHeight, NameOf(config.VideoCodec).c_str(), config.VideoBitrate, Flag(config.AppAudioInput),
        Flag(config.AppAudioOutput), config.AudioRecordingDevice.c_str(), config.AudioPlayoutDevice.c_str(),
        NameOf(config.AudioCodec).c_str(), config.AudioBitrate, Flag(config.AudioOnly));
    // Zero is success here, unlike the result in Enumerate.
    return result == 0;
}

rtc::ConnectionState Sora::State() const {
    return rtc::native::StateOf(p);
}

void Sora::DispatchEvents() {
    if (p) sora_dispatch_events(p);
}

void Sora::OnRender() {
    if (p) sora_get_render_callback()(sora_get_render_callback_event_id(p));
}

void Sora::RenderTrackToTexture(uint32_t trackId, Texture& texture) {
    if (!p) return;
    commandBuffer.IssueTextureUpdate(sora_get_texture_update_callback(), texture, trackId);
    commandBuffer.Execute();
    // The buffer is a member used again for the next track, so it must not keep this update.
    commandBuffer.Clear();
}

void Sora::ProcessAudio(std::span<const float> data, int offset, int samples) {
    // The library is given no length, so the bounds are checked here.
    if (!p || offset < 0 || samples < 0) return;
    // Each frame is two values: an offset of 4 with 480 samples needs 4 + 2 * 480 = 964 values.
    // Converting to size_t first keeps the sum from overflowing int. Data that is too short is
    // dropped whole.
    if (static_cast<size_t>(offset) + kStereo * static_cast<size_t>(samples) > data.size()) return;
    sora_process_audio(p, data.data(), offset, samples);
}

void Sora::GetStats(TextHandler handler) {
    if (!p) return;
    PinnedHandle<TextHandler> handle(std::move(handler));
    // Release gives up ownership, so the handler outlives this method; StatsCallback takes it back
    // and frees it.
    sora_get_stats(p, StatsCallback, handle.Release());
}

void Sora::SendDataChannelMessage(const std::string& text) {
    if (p) sora_send_data_channel_message(p, text.c_str());
}

std::optional<std::vector<Sora::DeviceInfo>> Sora::TryGetVideoCapturerDevices() {
    return Enumerate(sora_device_enum_video_capturer);
}

std::optional<std::vector<Sora::DeviceInfo>> Sora::TryGetAudioRecordingDevices() {
    return Enumerate(sora_device_enum_audio_recording);
}

std::optional<std::vector<Sora::DeviceInfo>> Sora::TryGetAudioPlayoutDevices() {
    return Enumerate(sora_device_enum_audio_playout);
}

std::vector<Sora::DeviceInfo> Sora::GetVideoCapturerDevices() {
    return TryGetVideoCapturerDevices().value_or(std::vector<DeviceInfo>());
}

std::vector<Sora::DeviceInfo> Sora::GetAudioRecordingDevices() {
    return TryGetAudioRecordingDevices().value_or(std::vector<DeviceInfo>());
}

std::vector<Sora::DeviceInfo> Sora::GetAudioPlayoutDevices() {
    return TryGetAudioPlayoutDevices().value_or(std::vector<DeviceInfo>());
}

bool Sora::IsH264Supported() {
    return sora_is_h264_supported() != 0;
}

void Sora::Dispose() {
    // Nothing may escape, since the destructor calls this and an exception leaving a destructor
    // ends the process.
    try {
        onAddTrackHandle.Free();
        onRemoveTrackHandle.Free();
        onNotifyHandle.Free();
        // Until the client is gone, its audio thread may still call with the audio handle.
        if (p) sora_destroy(std::exchange(p, nullptr));
        streamTexture.reset();
        onHandleAudioHandle.Free();
        ForceAudioOutput::SetCallStatus(false);
    } catch (const std::exception& error) {
        Log::Error("Sora Dispose error{}", error.what());
    } catch (...) {
        Log::Error("Sora Dispose error");
    }
}

void Sora::TrackCallback(uint32_t trackId, void* userData) {
    // A copy, as the handler may free its own handle by disposing this.
    const TrackHandler handler = PinnedHandle<TrackHandler>::Target(userData);
    Call(handler, trackId);
}

void Sora::NotifyCallback(const char* text, int /*size*/, void* userData) {
    // Copied for the same reason as in TrackCallback. A null text reaches the handler as an empty
    // string.
    const TextHandler handler = PinnedHandle<TextHandler>::Target(userData);
    Call(handler, std::string(text ? text : ""));
}

void Sora::HandleAudioCallback(const int16_t* buffer, int samples, int channels, void* userData) {
    if (!buffer || samples < 0 || channels < 0) return;
    // The buffer holds samples times channels values, so 480 samples of 2 channels are 960.
    // Widening before the multiplication keeps the product from overflowing int.
    const std::vector<int16_t> copy(buffer, buffer + static_cast<ptrdiff_t>(samples) * channels);
    // The handler is used in place, which relies on OnHandleAudio and Dispose making the library
    // let go before they free it.
    Call(PinnedHandle<AudioHandler>::Target(userData), std::span<const int16_t>(copy), samples, channels);
}

void Sora::StatsCallback(const char* json, int /*size*/, void* userData) {
    // The handle belongs to this call and not to the Sora object, so the handler may dispose that
    // object without destroying itself.
    PinnedHandle<TextHandler> handle = PinnedHandle<TextHandler>::Adopt(userData);
    Call(PinnedHandle<TextHandler>::Target(handle.UserData()), std::string(json ? json : ""));
    handle.Free();
}

void Sora::DeviceEnumCallback(const char* deviceName, const char* uniqueName, void* userData) {
    Call(PinnedHandle<DeviceHandler>::Target(userData), deviceName, uniqueName);
}

std::optional<std::vector<Sora::DeviceInfo>> Sora::Enumerate(DeviceEnumeration enumerate) {
    std::vector<DeviceInfo> devices;
    // The handler refers to the local list, so this relies on the library calling back only while
    // enumerate runs.
    PinnedHandle<DeviceHandler> handle([&devices](const char* deviceName, const char* uniqueName) {
        devices.push_back({deviceName ? deviceName : "", uniqueName ? uniqueName : ""});
    });
    const int result = enumerate(DeviceEnumCallback, handle.UserData());
    handle.Free();
    // Zero is failure here, and devices gathered before it are discarded. A successful listing
    // that finds nothing gives an empty list, which callers can tell from none.
    if (result == 0) return std::nullopt;
    return devices;
}

}  // namespace vandoria
