#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "media/client/Sora.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/scene/Template.h"

namespace vandoria {

class Image;
class ChatSound;

/// The video chat of a match between friends: it joins the channel named after the relay's room, sending and
/// receiving, and gives every video track a tile under the object tagged "CAMERA_CONTAINER": the first shows the
/// player's own camera, the next the peer's. The peer's sound is queued and played through the mixer. One lives for
/// the rest of the program.
class SoraChat : public Component {
public:
    /// The optional file ".env.json" in the working directory.
    struct Settings {
        std::string signaling_url;
        std::string channel_id;
        std::string signaling_key;
    };

    /// Sent to the forwarding unit with the connection.
    struct Metadata {
        std::string signaling_key;
    };

    /// The received sound waiting to be played, as it is made: one block of the playback sound.
    static constexpr size_t MAX_QUEUE_SIZE = 4800;
    /// Past this many values the oldest are dropped, so that a stalled playback cannot hoard the peer's sound.
    static constexpr size_t kQueueBound = 24000;

    ~SoraChat() override;

    /// An empty channel keeps the one from before. Does nothing without an address and a channel, even after reading
    /// ".env.json". It joins once the player has answered for the camera and the microphone, which are asked for the
    /// first time; what he refuses the chat does without.
    void StartSoraChat(const std::string& channelID);
    /// Leaves the chat, and removes its tiles and its sound.
    void DisposeSora();
    void EndSoraChat();
    Sora::Role Role() const { return Sora::Role::Sendrecv; }
    void PrintCurrentValues() {}

    /// The playback sound's read callback: fills the whole block from the queue, or with silence when the queue holds
    /// less than a block. Runs on the mixing thread.
    int pcmreadcallback(std::span<float> data);
    /// Accepts every change of position, and changes nothing.
    int setposcallback(unsigned position) const;

    // The client's handlers. The first track is the player's own camera, the next the peer's.
    void OnAddTrack(uint32_t trackId);
    void OnRemoveTrack(uint32_t trackId);
    /// Takes the peer's presence line: its id, a comma and its device family.
    void OnNotify(const std::string& text);
    /// On the client's sound thread: queues the first `samples` values, of one channel.
    void OnReceivedSound(std::span<const int16_t> buffer, int samples, int channels);

    /// The tile of a video track: an image whose texture the chat draws into every frame. A tile that is being
    /// destroyed reads as none.
    Image* localCamera() const;
    Image* remoteCamera() const;

    /// The last camera whose name says that it faces the player, or `chosen` when none does.
    static std::string FacingCamera(const std::vector<Sora::DeviceInfo>& devices, std::string chosen);

    static Ref<SoraChat> Instance();
    /// How much of the peer's sound waits to be played.
    size_t QueuedSound() const;

    // Set on the object.
    Template<Image> baseContent;
    Sora::VideoCodec videoCodec = Sora::VideoCodec::VP9;
    bool playChatAudioWithFMOD = true;
    /// The coordinator sets the address before every start.
    std::string signalingUrl;
    std::string channelId;
    std::string signalingKey;
    std::string videoCapturerDevice;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    /// At the end of the frame, when a publisher takes its picture.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using TrackId = uint32_t;

    void ConnectSoraChat();
    Task AskForDevicesAndConnect();
    void InitSora();
    void CreatePlaybackSound();
    void ReleasePlaybackSound();
    void DumpDeviceInfo(const std::string& name, const std::vector<Sora::DeviceInfo>& devices, bool isVideoList);

    void SendPresence();

    Task SendPresenceEveryFiveSeconds();

    TaskHandle asking;
    std::unique_ptr<Sora> sora;
    std::map<TrackId, Ref<Image>> tracks;
    Ref<Image> local;
    Ref<Image> remote;
    /// The peer's sound waiting to be played, shared with the mixer's thread, which may outlive this object.
    std::shared_ptr<ChatSound> chatAudioBuffer;
    audio::Attachment mFMODSound;
    bool registered = false;
};

}  // namespace vandoria
