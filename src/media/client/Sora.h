#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/rtc/client/ConnectionState.h"

namespace vandoria {

namespace rtc {
class Connection;
}

/// One connection to one channel of the forwarding unit: create it, set the handlers, `Connect`, then call
/// `DispatchEvents` and the render hooks every frame. It is never reused. Once disposed, it ignores every call.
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
    ~Sora();

    // Each replaces the earlier handler. These three run inside `DispatchEvents`.
    void OnAddTrack(TrackHandler handler);
    void OnRemoveTrack(TrackHandler handler);
    void OnNotify(TextHandler handler);
    /// Gets mono at 48 kHz, on another thread, and never after `Dispose`.
    void OnHandleAudio(AudioHandler handler);

    /// Joins as the logged-in player. False when the configuration cannot work. It does not wait for the unit, whose
    /// refusal or absence shows later in `State`.
    bool Connect(const Config& config);
    rtc::ConnectionState State() const;
    void DispatchEvents();

    /// Sends this frame's `streamTexture`.
    void OnRender();
    /// The texture takes the frame's size, bottom row first: show it through a flipped UV rectangle.
    void RenderTrackToTexture(uint32_t trackId, Texture& texture);
    /// Interleaved stereo at 48 kHz. `offset` counts values, and `samples` frames.
    void ProcessAudio(std::span<const float> data, int offset, int samples);

    /// Answered once, with JSON text, in the next `DispatchEvents`.
    void GetStats(TextHandler handler);
    void SendDataChannelMessage(const std::string& text);

    static std::vector<DeviceInfo> GetVideoCapturerDevices();
    static std::vector<DeviceInfo> GetAudioRecordingDevices();
    static std::vector<DeviceInfo> GetAudioPlayoutDevices();
    static bool IsH264Supported();

    void Dispose();

private:
    std::unique_ptr<rtc::Connection> p;
    TexturePtr streamTexture;
    int sentRevision = -1;
    std::vector<TextHandler> statsRequests;
};

}  // namespace vandoria
