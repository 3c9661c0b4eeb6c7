#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "media/chat/SoraChat.h"
#include "media/client/Sora.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

class FMODDspCapture;
class Image;
struct RendererData;
struct SoundQueue;
namespace rtc {
class Microphone;
}

/// The player's live stream: it publishes what the player sees and hears, send-only, to a channel of the forwarding
/// unit, from which the media server restreams it. The picture is the final frame, copied by the screen-copy pass; the
/// sound is the game's mix, taken at the head of the master bus, mixed value by value with the microphone at the end of
/// every frame. One lives for the rest of the program.
class SoraStream : public Component {
public:
    /// The same records as the chat's.
    using Settings = SoraChat::Settings;
    using Metadata = SoraChat::Metadata;

    static constexpr size_t MAX_QUEUE_SIZE = 4800;

    SoraStream();
    ~SoraStream() override;

    /// An empty channel keeps the one from before. Does nothing without an address and a channel, even after reading
    /// ".env.json"; `onSuccess` hears "yes" once the stream is published.
    void StartSoraStream(const std::string& chanID, std::function<void(const std::string&)> onSuccess = {});
    /// Ends the stream, its microphone and its capture of the game's sound.
    void DisposeSora();
    void EndSoraStream() { DisposeSora(); }
    /// Empties both sound queues while a stream runs, so that the two sources start level again.
    void ResetBuffer();
    /// The microphone's sound, on its own thread.
    void OnSampleBuffer(std::span<const float> samples, int64_t timestamp);
    Sora::Role Role() const { return Sora::Role::Sendonly; }

    /// Mixes the values that both queues hold, pair by pair, into `mixed`, which grows to fit and never shrinks, and
    /// takes them from the queues. Gives the number of stereo frames mixed.
    static int MixQueued(std::vector<float>& mic, std::vector<float>& game, std::vector<float>& mixed);
    /// The first device, unless it plays the background music, when it is the next; none when there is no other.
    static std::optional<Sora::DeviceInfo> ChooseMicrophone(const std::vector<Sora::DeviceInfo>& devices);

    static Ref<SoraStream> Instance();
    bool IsPublishing() const { return sora != nullptr; }
    size_t QueuedMicrophone() const;
    size_t QueuedGame() const;
    const std::shared_ptr<SoundQueue>& GameQueue() const { return gameQueue; }
    const std::shared_ptr<SoundQueue>& MicQueue() const { return micQueue; }
    /// The capture of the running stream; none when it has none.
    FMODDspCapture* Capturer() const;

    uint32_t trackId = 0;
    /// The coordinator sets the address before every start.
    std::string signalingUrl;
    std::string channelId;
    std::string signalingKey;
    // Set on the object.
    Sora::VideoCodec videoCodec = Sora::VideoCodec::VP9;
    int streamWidth = 1280;
    int streamHeight = 720;
    /// The renderer's, which outlives the scenes. Its screen-copy pass gives the picture; without one the stream
    /// sends the device camera.
    RendererData* rendererData = nullptr;
    /// The streamer's camera, drawn into the corner of the picture while it runs and the screen does not show it.
    Ref<Image> cameraOverlay;
    /// The mixed block of one frame; it grows, and never shrinks.
    std::vector<float> sampleBuffer = std::vector<float>(512);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    /// The mixer, at the end of the frame, when the client takes its picture.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitSora();
    bool UseScreenCopy(Sora::Config& config);
    void SwitchScreenCopy(bool on);
    void ShowCameraOverlay();
    void StartMicrophone();
    /// Opens the microphone once the player has answered for it.
    Task OpenMicrophone(std::string name);
    void StartCapture();
    void MixAndPush();

    Task RequestStatsEveryFiveSeconds();

    std::unique_ptr<Sora> sora;
    Ref<FMODDspCapture> FMODCapturer;
    std::shared_ptr<SoundQueue> micQueue;
    std::shared_ptr<SoundQueue> gameQueue;
    TaskHandle openingMicrophone;
    std::unique_ptr<rtc::Microphone> micDevice;
    /// Read by the microphone's thread: from a successful connect to the start of the end.
    std::atomic<bool> publishing = false;
    bool registered = false;
};

}  // namespace vandoria
