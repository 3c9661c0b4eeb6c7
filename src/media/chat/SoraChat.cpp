/*
 * Carries one video chat from the questions about devices to its end. StartSoraChat waits for the
 * answers, ConnectSoraChat builds a fresh client and connects it, and from then on Update
 * dispatches its events and draws the video tiles, while a task sends the presence line. Sound
 * takes another path: the client's thread appends to ChatSound and the mixer's thread reads from
 * it. A null `sora` means that no chat runs, and DisposeSora brings the object back to that state.
 */
#include "media/chat/SoraChat.h"

#include <deque>
#include <mutex>

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "media/audio/ForceAudioOutput.h"
#include "media/audio/VolumeManager.h"
#include "media/chat/SoraSettings.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/rtc/capture/AwaitLeave.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {

/// The peer's sound on its way from the client's thread to the mixer's. Each side locks it for one block.
class ChatSound {
public:
    void Append(std::span<const int16_t> samples) {
        const std::scoped_lock lock(mutex);
        // Scales 16-bit samples to the range from -1 up to just under 1: 16384 becomes 0.5.
        for (const int16_t sample : samples) queue.push_back(static_cast<float>(sample) / 32768.0f);
        // With 24500 values queued, the oldest 500 go.
        if (queue.size() > SoraChat::kQueueBound) queue.erase(queue.begin(), queue.end() - SoraChat::kQueueBound);
    }

    /// A block that the queue cannot fill whole is silence, and what is queued waits for the next one.
    void Read(std::span<float> data) {
        // Resized before the lock is taken, so that an allocation does not hold up the client's
        // thread.
        if (temporaryCopyBuffer.size() != data.size()) temporaryCopyBuffer.resize(data.size());
        {
            const std::scoped_lock lock(mutex);
            // With 4799 values queued and 4800 wanted, the block is silent and the 4799 stay.
            if (queue.size() < data.size()) {
                std::ranges::fill(temporaryCopyBuffer, 0.0f);
            } else {
                std::copy_n(queue.begin(), data.size(), temporaryCopyBuffer.begin());
                queue.erase(queue.begin(), queue.begin() + static_cast<ptrdiff_t>(data.size()));
            }
        }
        std::ranges::copy(temporaryCopyBuffer, data.begin());
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        queue.clear();
    }

    size_t Size() {
        const std::scoped_lock lock(mutex);
        return queue.size();
    }

private:
    std::mutex mutex;
    std::deque<float> queue;
    /// Touched only by the mixer's thread.
    std::vector<float> temporaryCopyBuffer;
};

namespace {

constexpr char kContainerTag[] = "CAMERA_CONTAINER";
constexpr int kTileWidth = 640;
constexpr int kTileHeight = 480;
constexpr double kPresencePeriod = 5;
/// The playback sound plays a little above the master volume, as the peer's voice is quieter than the game.
constexpr float kPlaybackGain = 120.0f / 100.0f;

struct ChatInstance {
    Ref<SoraChat> chat;
};

/// A tile whose object is being destroyed is gone already for everyone who asks.
Image* Live(const Ref<Image>& tile) {
    Image* const image = tile.Get();
    return image && !image->Object().IsDestroyed() ? image : nullptr;
}

std::string PlayerId() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    if (!session || !PlayFabAuthManager::IsLoggedIn() || !session->Current) return {};
    return session->Current->playerId;
}

DeviceFamily LocalFamily() {
    const Ref<SoraManagerV2> manager = SoraManagerV2::IfExists();
    return manager ? manager->deviceFamilyLocal : DeviceFamily::Android;
}

void Resync() {
    if (const Ref<SoraManagerV2> manager = SoraManagerV2::IfExists()) manager->Resync();
}

}  // namespace

Ref<SoraChat> SoraChat::Instance() {
    return Static<ChatInstance>().chat;
}

SoraChat::~SoraChat() {
    // First, so that no sound arrives for the members that go before it.
    sora.reset();
}

void SoraChat::OnCreate() {
    ChatInstance& registry = Static<ChatInstance>();
    // A second chat removes itself and leaves `registered` false, so its OnDestroy does not clear
    // the first one's entry.
    if (registry.chat && registry.chat.Get() != this) return Object().Destroy();
    registry.chat = this;
    registered = true;
    Object().MakePersistent();
    chatAudioBuffer = std::make_shared<ChatSound>();
}

void SoraChat::OnFirstFrame() {
    // The window keeps the screen awake for as long as the game runs.
    Run(SendPresenceEveryFiveSeconds());
}

void SoraChat::OnDestroy() {
    DisposeSora();
    if (registered) Static<ChatInstance>().chat = {};
}

void SoraChat::Update() {
    if (!sora) return;
    sora->DispatchEvents();
    // A handler may have ended the chat.
    if (!sora) return;
    for (const auto& [trackId, tile] : tracks) {
        Image* const image = Live(tile);
        if (image && image->texture) sora->RenderTrackToTexture(trackId, *image->texture);
    }
}

void SoraChat::LateUpdate() {
    if (sora) sora->OnRender();
}

Task SoraChat::SendPresenceEveryFiveSeconds() {
    while (true) {
        co_await Seconds(kPresencePeriod);
        if (!sora) continue;
        if (PlayFabAuthManager::Exist() && !PlayerId().empty()) SendPresence();
        sora->GetStats([](const std::string&) {});
    }
}

void SoraChat::SendPresence() {
    const std::string player = PlayerId();
    // For example "p7,IOS"; OnNotify at the other end splits it at the comma.
    if (sora && !player.empty()) sora->SendDataChannelMessage(player + "," + std::string(NameOf(LocalFamily())));
}

void SoraChat::StartSoraChat(const std::string& channelID) {
    if (!channelID.empty()) channelId = channelID;
    // Ends an earlier start that still waits for an answer, or both would connect.
    asking.Stop();
    const rtc::MediaSystem* const system = FindService<rtc::MediaSystem>();
    if (!system || (system->IsAnswered(rtc::Medium::Camera) && system->IsAnswered(rtc::Medium::Microphone)))
        return ConnectSoraChat();
    asking = Run(AskForDevicesAndConnect());
}

Task SoraChat::AskForDevicesAndConnect() {
    rtc::MediaSystem& system = Service<rtc::MediaSystem>();
    co_await rtc::AwaitLeave(system, rtc::Medium::Camera);
    co_await rtc::AwaitLeave(system, rtc::Medium::Microphone);
    ConnectSoraChat();
}

void SoraChat::ConnectSoraChat() {
    std::string url = signalingUrl;
    std::string channel = channelId;
    std::string key = signalingKey;
    // The settings are read only when both are empty. With just one of them empty, the next line
    // ends the start.
    if (url.empty() && channel.empty()) ReadSoraSettings(url, channel, key, "SoraChat");
    if (url.empty() || channel.empty()) return;

    const std::string metadata = SoraMetadata(key);
    // Has to come before the configuration, since the camera list picks `videoCapturerDevice`.
    DumpDeviceInfo("video capturer devices", Sora::GetVideoCapturerDevices(), true);
    DumpDeviceInfo("audio recording devices", Sora::GetAudioRecordingDevices(), false);
    DumpDeviceInfo("audio playout devices", Sora::GetAudioPlayoutDevices(), false);
    VolumeManager::inChatMode();
    // Disposes of an earlier client first, so a start during a chat replaces it, tiles and queued
    // sound included.
    InitSora();

    Sora::Config config;
    config.SignalingUrl = url;
    config.ChannelId = channel;
    config.Metadata = metadata;
    config.Multistream = true;
    config.Role = Role();
    config.VideoCodec = videoCodec;
    config.AppAudioInput = false;
    // The same flag decides whether the playback sound is made, whether OnReceivedSound queues
    // anything and whether DisposeSora releases the sound, so it must hold still during a chat.
    config.AppAudioOutput = playChatAudioWithFMOD;
    config.VideoCapturerDevice = videoCapturerDevice;
    config.AudioOnly = false;
    // InitSora has already made the client and the playback sound, so a failed connection takes
    // both back; otherwise Update would go on serving a client that never connected.
    if (!sora->Connect(config)) {
        sora->Dispose();
        sora.reset();
        ReleasePlaybackSound();
        return;
    }
    Log::Info("SoraChat: Sora is Created: signalingUrl={0}, channelId={1}", url, channel);
    Log::Info("setSpeaker delay");
    Resync();
}

void SoraChat::DumpDeviceInfo(const std::string& name, const std::vector<Sora::DeviceInfo>& devices, bool isVideoList) {
    LogDevices(name, devices);
    if (isVideoList) videoCapturerDevice = FacingCamera(devices, videoCapturerDevice);
}

// Starts from the choice so far and compares in lower case: from "Back Camera" and "Front Camera"
// the second is taken.
std::string SoraChat::FacingCamera(const std::vector<Sora::DeviceInfo>& devices, std::string chosen) {
    for (const Sora::DeviceInfo& device : devices) {
        const std::string lower = ToLower(device.DeviceName);
        if (Contains(lower, "front") || Contains(lower, "face")) chosen = device.DeviceName;
    }
    return chosen;
}

void SoraChat::InitSora() {
    DisposeSora();
    sora = std::make_unique<Sora>();
    // The handlers are in place before Connect, so that no early track or message is missed.
    sora->OnAddTrack([this](uint32_t trackId) { OnAddTrack(trackId); });
    sora->OnRemoveTrack([this](uint32_t trackId) { OnRemoveTrack(trackId); });
    sora->OnNotify([this](const std::string& text) { OnNotify(text); });
    // The client calls it no more once it is disposed, which comes before this object goes.
    sora->OnHandleAudio([this](std::span<const int16_t> buffer, int samples, int channels) {
        OnReceivedSound(buffer, samples, channels);
    });
    if (playChatAudioWithFMOD) CreatePlaybackSound();
}

void SoraChat::CreatePlaybackSound() {
    Log::Info("SoraChat: FMOD Audio Playback: Creating Sound");
    audio::Mixer* const mixer = FindService<audio::Mixer>();
    if (!mixer) return;
    // Read once per chat: a master volume of 0.5 plays the peer at 0.6.
    const float volume = mixer->Volume(audio::kMasterBus) * kPlaybackGain;
    // Captures the queue and not this object, so a block still being mixed finds the queue alive
    // after the chat is gone.
    mFMODSound = mixer->PlayStream([queue = chatAudioBuffer](std::span<float> block) { queue->Read(block); }, volume);
}

void SoraChat::ReleasePlaybackSound() {
    mFMODSound.reset();
}

int SoraChat::pcmreadcallback(std::span<float> data) {
    chatAudioBuffer->Read(data);
    return 0;
}

int SoraChat::setposcallback(unsigned /*position*/) const {
    return 0;
}

size_t SoraChat::QueuedSound() const {
    return chatAudioBuffer->Size();
}

void SoraChat::OnReceivedSound(std::span<const int16_t> buffer, int samples, int /*channels*/) {
    // A negative count must stop here: cast to size_t below, it would turn huge and the whole
    // buffer would be queued.
    if (!playChatAudioWithFMOD || samples <= 0) return;
    chatAudioBuffer->Append(buffer.first(std::min(buffer.size(), static_cast<size_t>(samples))));
}

void SoraChat::OnAddTrack(TrackId trackId) {
    // Sound queued before the change of tracks is dropped rather than played late.
    chatAudioBuffer->Clear();
    SceneObject* const container = FindByTag(kContainerTag);
    // Without a container or a template the track gets no tile and no entry, so its removal is
    // ignored later.
    if (!container || !baseContent) return;

    Image& tile = baseContent.Instantiate(container);
    tile.Object().name = "track " + std::to_string(trackId);
    tile.Object().SetActive(true);
    auto texture = std::make_shared<Texture>();
    texture->width = kTileWidth;
    texture->height = kTileHeight;
    // Four values a pixel, 1228800 in all, start at zero, so that Update has a texture to draw
    // into from the first frame.
    texture->pixels.assign(static_cast<size_t>(kTileWidth) * kTileHeight * 4, 0);
    tile.texture = std::move(texture);
    tracks[trackId] = &tile;

    // Sent now, so that the peer need not wait up to five seconds for the device family.
    if (!PlayerId().empty()) SendPresence();
    // The new tile is counted already: a count of 1 means the player's own camera, and a higher
    // one makes this the remote tile.
    if (tracks.size() < 2) {
        Log::Info("adding first player: the audio values are:");
        local = &tile;
        return;
    }
    Log::Info("Opponent showing camera, what are the values?");
    remote = &tile;
    Log::Info("setSpeaker delay");
    Resync();
    Log::Info("Opponent showing camera, forcing output speaker!");
    ForceAudioOutput::SetMicrophoneMute(!SoraManagerV2::isMic());
    // The last call decides: the route passes through the earpiece and ends on the speaker.
    ForceAudioOutput::SetCallOutput(ForceAudioOutput::CallOutputType::AUDIO_OUTPUT_Speaker);
    ForceAudioOutput::SetCallOutput(ForceAudioOutput::CallOutputType::AUDIO_OUTPUT_Earpiece);
    ForceAudioOutput::SetCallOutput(ForceAudioOutput::CallOutputType::AUDIO_OUTPUT_Speaker);
}

void SoraChat::OnRemoveTrack(TrackId trackId) {
    const auto found = tracks.find(trackId);
    if (found == tracks.end()) return;
    chatAudioBuffer->Clear();
    // A copy, because the comparisons below still need the tile after the entry is erased.
    const Ref<Image> tile = found->second;
    if (tile) tile->Object().Destroy();
    tracks.erase(found);

    if (tile == local) local = {};
    if (tile == remote) {
        Log::Info("setSpeaker delay");
        Resync();
        remote = {};
    }
}

void SoraChat::OnNotify(const std::string& text) {
    if (text.empty()) return;
    const std::vector<std::string> fields = Split(text, ',');
    if (fields.size() < 2) return;
    const std::string player = PlayerId();
    if (player.empty() || fields[0] == player) return;
    // The line names its sender, and only the opponent of this match may set the family.
    const Ref<PunManager> match = PunManager::IfExists();
    if (match && !match->remoteplayfabID.empty() && fields[0] != match->remoteplayfabID) return;
    const Ref<SoraManagerV2> manager = SoraManagerV2::IfExists();
    const std::optional<DeviceFamily> family = KnownFamily(fields[1]);
    // A name that is not known leaves the family as it was.
    if (manager && family) manager->deviceFamilyRemote = *family;
}

Image* SoraChat::localCamera() const {
    return Live(local);
}

Image* SoraChat::remoteCamera() const {
    return Live(remote);
}

void SoraChat::DisposeSora() {
    // Comes before the early return, as a start may be waiting for answers while there is no
    // client.
    asking.Stop();
    if (!sora) return;
    // The client goes first, so that its handlers no longer run while the tiles and the queue are
    // cleared.
    sora->Dispose();
    sora.reset();
    for (const auto& [trackId, tile] : tracks) {
        if (tile) tile->Object().Destroy();
    }
    tracks.clear();
    local = {};
    remote = {};
    if (playChatAudioWithFMOD) ReleasePlaybackSound();
    Log::Info("printing audio values in DisposeSora");
    chatAudioBuffer->Clear();
}

void SoraChat::EndSoraChat() {
    // DisposeSora leaves the volume alone, because a start also calls it just after lowering the
    // volume; bringing it back is left to this method.
    VolumeManager::outChatMode();
    DisposeSora();
}

}  // namespace vandoria
