#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "media/client/PinnedHandle.h"
#include "platform/engine/Texture.h"
#include "platform/engine/graphics/CommandBuffer.h"
#include "platform/rtc/client/ConnectionState.h"
#include "platform/rtc/native/SoraNative.h"

namespace vandoria {

/// One connection to one channel of the forwarding unit, over the native SFU client of platform/rtc/native: create
/// it, set the handlers, `Connect`, then call `DispatchEvents` and the render hooks every frame, and at last
/// `Dispose`, which the destructor does if nobody did. It is never reused. Once disposed, it ignores every call but
/// `Dispose`.
class Sora {
public:
    enum class Role { Sendonly, Recvonly, Sendrecv };
    enum class CapturerType { DeviceCamera, AppTexture };
    enum class VideoCodec { VP9, VP8, H264 };
    enum class AudioCodec { OPUS };

    struct Config {
        std::string SignalingUrl;
        std::string ChannelId;
        /// JSON text, or empty.
        std::string Metadata;
        Sora::Role Role = Sora::Role::Sendonly;
        /// Changes nothing: whoever receives gets the peer's track.
        bool Multistream = false;
        Sora::CapturerType CapturerType = Sora::CapturerType::DeviceCamera;
        /// Its `pixels`, top row first, are sent whenever its `revision` has changed.
        TexturePtr streamTexture;
        int AppTextureDepthBuffer = 16;
        std::string VideoCapturerDevice;
        int VideoWidth = 320;
        int VideoHeight = 240;
        Sora::VideoCodec VideoCodec = Sora::VideoCodec::VP9;
        int VideoBitrate = 0;
        /// Outgoing sound comes from `ProcessAudio`, and not from the microphone.
        bool AppAudioInput = false;
        /// Received sound goes to the `OnHandleAudio` handler, and not to the speaker.
        bool AppAudioOutput = false;
        /// The system's own choice is the only device of either kind.
        std::string AudioRecordingDevice;
        std::string AudioPlayoutDevice;
        Sora::AudioCodec AudioCodec = Sora::AudioCodec::OPUS;
        int AudioBitrate = 0;
        bool AudioOnly = false;
    };

    struct DeviceInfo {
        std::string DeviceName;
        std::string UniqueName;
    };

    using TrackHandler = std::function<void(uint32_t trackId)>;
    using TextHandler = std::function<void(const std::string&)>;
    using AudioHandler = std::function<void(std::span<const int16_t> buffer, int samples, int channels)>;

    Sora();
    Sora(const Sora&) = delete;
    Sora& operator=(const Sora&) = delete;
    ~Sora();

    // Each replaces and frees the earlier handler. These three run inside `DispatchEvents`, and may dispose this.
    void OnAddTrack(TrackHandler handler);
    void OnRemoveTrack(TrackHandler handler);
    void OnNotify(TextHandler handler);
    /// Gets mono at 48 kHz, on another thread, and never after `Dispose`.
    void OnHandleAudio(AudioHandler handler);

    /// Joins as the logged-in player. False when the configuration cannot work; dispose it then. It does not wait for
    /// the unit, whose refusal or absence shows later in `State`.
    bool Connect(const Config& config);
    rtc::ConnectionState State() const;
    void DispatchEvents();

    /// Sends this frame's `streamTexture`.
    void OnRender();
    /// The texture takes the frame's size, bottom row first: show it through a flipped UV rectangle.
    void RenderTrackToTexture(uint32_t trackId, Texture& texture);
    /// Interleaved stereo at 48 kHz. `offset` counts values, and `samples` frames.
    void ProcessAudio(std::span<const float> data, int offset, int samples);

    /// Answered once, with JSON text, in the next `DispatchEvents`, or else by `Dispose`.
    void GetStats(TextHandler handler);
    void SendDataChannelMessage(const std::string& text);

    // In the library's order. None when the library cannot list them, which is the case without an engine that was
    // given an `rtc::MediaSystem`.
    static std::optional<std::vector<DeviceInfo>> TryGetVideoCapturerDevices();
    static std::optional<std::vector<DeviceInfo>> TryGetAudioRecordingDevices();
    static std::optional<std::vector<DeviceInfo>> TryGetAudioPlayoutDevices();
    // The same, with none as an empty list.
    static std::vector<DeviceInfo> GetVideoCapturerDevices();
    static std::vector<DeviceInfo> GetAudioRecordingDevices();
    static std::vector<DeviceInfo> GetAudioPlayoutDevices();
    static bool IsH264Supported();

    /// Frees the handlers, destroys the native client, and puts the phone's audio back in its normal mode. A failure
    /// is logged, and goes no further.
    void Dispose();

private:
    using DeviceHandler = std::function<void(const char* deviceName, const char* uniqueName)>;
    using DeviceEnumeration = int (*)(SoraDeviceEnumCallback, void*);

    // What the native library calls back, the user data last.
    using TrackCallbackDelegate = SoraTrackCallback;
    using NotifyCallbackDelegate = SoraNotifyCallback;
    using HandleAudioCallbackDelegate = SoraHandleAudioCallback;
    using StatsCallbackDelegate = SoraStatsCallback;
    using DeviceEnumCallbackDelegate = SoraDeviceEnumCallback;

    // They turn the user data back into the handler.
    static void TrackCallback(uint32_t trackId, void* userData);
    static void NotifyCallback(const char* text, int size, void* userData);
    static void HandleAudioCallback(const int16_t* buffer, int samples, int channels, void* userData);
    /// Frees its handle, as a request is answered once.
    static void StatsCallback(const char* json, int size, void* userData);
    static void DeviceEnumCallback(const char* deviceName, const char* uniqueName, void* userData);

    static std::optional<std::vector<DeviceInfo>> Enumerate(DeviceEnumeration enumerate);

    SoraClient* p = nullptr;
    PinnedHandle<TrackHandler> onAddTrackHandle;
    PinnedHandle<TrackHandler> onRemoveTrackHandle;
    PinnedHandle<TextHandler> onNotifyHandle;
    PinnedHandle<AudioHandler> onHandleAudioHandle;
    CommandBuffer commandBuffer;
    /// The library reads it by its address until the client is destroyed.
    TexturePtr streamTexture;
};

}  // namespace vandoria
