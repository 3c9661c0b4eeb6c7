/*
 * Puts plain C functions over a client object, which makes its connection when a connect first
 * passes the checks. Setters store callbacks; dispatching lets the connection hand over its
 * events, and its handlers turn them into calls of those callbacks. A process-wide, locked
 * registry leads from event ids and track numbers back to clients, since the render and texture
 * functions get only a number. Pictures leave from the application's texture on render, and arrive
 * when a track is drawn into one.
 */
#include "platform/rtc/native/SoraNative.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/rtc/client/Connection.h"
#include "platform/rtc/native/SoraExtensions.h"

namespace vandoria::rtc::native {

template <class Function>
struct Registration {
    Function function = nullptr;
    void* userData = nullptr;
};

/// The client behind a `SoraClient` handle. Its connection is made by the first connect, when the engine's media
/// system is known.
class Client {
public:
    Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    int EventId() const { return eventId; }
    ConnectionState State() const { return connection ? connection->State() : ConnectionState::Idle; }

    // Read at the moment of each event, so a replacement counts from the next one. The audio
    // registration goes through a setter instead, because an existing connection holds its own
    // copy.
    Registration<SoraTrackCallback> onAddTrack;
    Registration<SoraTrackCallback> onRemoveTrack;
    Registration<SoraNotifyCallback> onNotify;
    void SetOnHandleAudio(Registration<SoraHandleAudioCallback> registration);

    int Connect(const ConnectArguments& arguments);
    void Dispatch();
    void GetStats(Registration<SoraStatsCallback> request) { statsRequests.push_back(request); }

    void Render();
    void Draw(TrackId track, Texture& texture) const;
    void PushSound(std::span<const float> sound);
    bool Send(const std::string& text);

private:
    void Open(MediaSystem& system);
    std::string Statistics() const;

    const int eventId;
    std::optional<Connection> connection;
    Registration<SoraHandleAudioCallback> onHandleAudio;
    std::vector<Registration<SoraStatsCallback>> statsRequests;
    // Borrowed from the caller of connect, who must keep the texture alive as long as this client
    // may render. Stays null unless a connect with a pushed texture has succeeded.
    const Texture* streamTexture = nullptr;
    int sentRevision = -1;
};

}  // namespace vandoria::rtc::native

// Gives the C interface its opaque global type. `Client` has no virtual destructor, so a handle
// must be deleted as a `SoraClient`, never through a `Client` pointer.
struct SoraClient : vandoria::rtc::native::Client {};

namespace vandoria::rtc::native {
namespace {

constexpr int kRefused = -1;
constexpr int kDeviceCamera = 0;
constexpr int kAppTexture = 1;
constexpr size_t kStereo = 2;

/// Finds clients by their event id, and tracks by their number, for the render and texture-update functions, which
/// are given nothing else.
class Registry {
public:
    // Ids start at 1, which leaves 0 free to mean no client. The id is returned under the lock, so
    // another thread's `Add` cannot change it in between.
    int Add(Client& client) {
        const std::scoped_lock lock(mutex);
        clients.emplace(++lastEventId, &client);
        return lastEventId;
    }

    void Remove(int eventId) {
        const std::scoped_lock lock(mutex);
        const auto found = clients.find(eventId);
        if (found == clients.end()) return;
        // The tracks go first, while `found` still tells whose they are; a track left behind would
        // point to a destroyed client.
        std::erase_if(tracks, [&](const auto& entry) { return entry.second.client == found->second; });
        clients.erase(found);
    }

    // Numbers run across all clients, so two clients with an equal `TrackId` still get different
    // ones: the first track of one may be 1 and that of the next 2.
    uint32_t AddTrack(Client& client, TrackId track) {
        const std::scoped_lock lock(mutex);
        tracks.emplace(++lastTrack, Track{&client, track});
        return lastTrack;
    }

    /// 0 when the client has no such track.
    uint32_t RemoveTrack(Client& client, TrackId track) {
        const std::scoped_lock lock(mutex);
        const auto found = std::ranges::find_if(
            tracks, [&](const auto& entry) { return entry.second.client == &client && entry.second.track == track; });
        if (found == tracks.end()) return 0;
        const uint32_t number = found->first;
        tracks.erase(found);
        return number;
    }

    // Runs `work` with the lock held, so `Remove`, and with it the client's destructor, waits
    // until it is done. The mutex is not recursive: `work` must not come back to the registry, nor
    // destroy a client. An unknown id does nothing.
    template <class Work>
    void WithClient(int eventId, Work work) {
        const std::scoped_lock lock(mutex);
        if (const auto found = clients.find(eventId); found != clients.end()) work(*found->second);
    }

    template <class Work>
    void WithTrack(uint32_t number, Work work) {
        const std::scoped_lock lock(mutex);
        const auto found = tracks.find(number);
        if (found != tracks.end()) work(*found->second.client, found->second.track);
    }

    int Count() const {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(clients.size());
    }

private:
    struct Track {
        Client* client;
        TrackId track;
    };

    mutable std::mutex mutex;
    int lastEventId = 0;
    uint32_t lastTrack = 0;
    std::map<int, Client*> clients;
    std::map<uint32_t, Track> tracks;
};

Registry& Clients() {
    static Registry registry;
    return registry;
}

std::function<int(const ConnectArguments&)>& StandIn() {
    static std::function<int(const ConnectArguments&)> standIn;
    return standIn;
}

std::string TextOf(const char* text) {
    return text ? text : "";
}

int SizeOf(const std::string& text) {
    return static_cast<int>(text.size());
}

/// The running engine's `T`, if an engine runs and was given one.
template <class T>
T* FindInEngine() {
    try {
        return FindService<T>();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

std::optional<Direction> DirectionOf(const std::string& role) {
    if (role == "sendonly") return Direction::Send;
    if (role == "recvonly") return Direction::Receive;
    if (role == "sendrecv") return Direction::Both;
    return std::nullopt;
}

std::optional<VideoCodec> VideoCodecOf(const std::string& name) {
    if (name == "VP9") return VideoCodec::Vp9;
    if (name == "VP8") return VideoCodec::Vp8;
    if (name == "H264") return VideoCodec::H264;
    return std::nullopt;
}

// Each checked setting must be known, even one that will not be used: with `audioOnly` 1, a
// `videoCodec` of "vp9" still refuses the connect, as names are matched exactly. H264 passes here
// and is left for the connection to judge.
std::optional<ConnectionOptions> OptionsOf(const ConnectArguments& arguments, const std::string& ticket) {
    const std::optional<Direction> direction = DirectionOf(arguments.role);
    const std::optional<VideoCodec> codec = VideoCodecOf(arguments.videoCodec);
    const bool capturerKnown = arguments.capturerType == kDeviceCamera || arguments.capturerType == kAppTexture;
    if (!direction || !codec || arguments.audioCodec != "OPUS" || !capturerKnown) return std::nullopt;
    return ConnectionOptions{.signallingUrl = arguments.signalingUrl,
                             .channel = arguments.channelId,
                             .metadata = arguments.metadata,
                             .ticket = ticket,
                             .direction = *direction,
                             .video = arguments.audioOnly == 0,
                             .pushedVideo = arguments.capturerType == kAppTexture,
                             .camera = arguments.videoCapturerDevice,
                             .width = arguments.videoWidth,
                             .height = arguments.videoHeight,
                             .codec = *codec,
                             .videoBitrate = arguments.videoBitrate,
                             .pushedSound = arguments.appAudioInput != 0,
                             .handOverSound = arguments.appAudioOutput != 0,
                             .soundBitrate = arguments.audioBitrate};
}

/// Takes the registration by value, as the callback may destroy the client that holds it.
void Tell(Registration<SoraTrackCallback> registration, uint32_t track) {
    if (registration.function && track != 0) registration.function(track, registration.userData);
}

// All requests share one text, valid only during the call. The list must not belong to a client,
// as a callback may destroy that. `sora_get_stats` keeps null functions out, so none is tested for
// here.
void Answer(const std::vector<Registration<SoraStatsCallback>>& requests, const std::string& statistics) {
    for (const Registration<SoraStatsCallback>& request : requests) {
        request.function(statistics.c_str(), SizeOf(statistics), request.userData);
    }
}

// The handler captures a copy of the registration, so the thread that delivers sound never reads
// the client's field. A null function becomes an empty handler.
Connection::SoundHandler SoundHandlerOf(Registration<SoraHandleAudioCallback> registration) {
    if (!registration.function) return {};
    return [registration](std::span<const int16_t> mono) {
        registration.function(mono.data(), static_cast<int>(mono.size()), 1, registration.userData);
    };
}

void Render(int eventId) {
    Clients().WithClient(eventId, [](Client& client) { client.Render(); });
}

void UpdateTexture(void* texture, uint32_t trackId) {
    if (!texture) return;
    Clients().WithTrack(
        trackId, [&](const Client& client, TrackId track) { client.Draw(track, *static_cast<Texture*>(texture)); });
}

template <class List>
int Enumerate(SoraDeviceEnumCallback callback, void* userData, List list) {
    MediaSystem* const system = FindInEngine<MediaSystem>();
    if (!system || !callback) return 0;
    // The list is complete before the first callback, so a failure to build it yields 0 without
    // any device having been told. An empty list still gives 1. Both texts live only until this
    // function returns.
    std::vector<Device> devices;
    try {
        devices = list(*system);
    } catch (...) {
        ReportException("the SFU client's device list");
        return 0;
    }
    for (const Device& device : devices) callback(device.name.c_str(), device.id.c_str(), userData);
    return 1;
}

}  // namespace

Client::Client() : eventId(Clients().Add(*this)) {}

Client::~Client() {
    // Unregistering comes first: it waits for a render or draw in progress and keeps new ones from
    // finding the client. If the connection reports a removed track while closing, its number is
    // already gone and `Tell` stays silent. The statistics need the connection, so they are taken
    // before the reset.
    Clients().Remove(eventId);
    const auto requests = std::exchange(statsRequests, {});
    const std::string statistics = requests.empty() ? std::string() : Statistics();
    connection.reset();
    Answer(requests, statistics);
}

void Client::SetOnHandleAudio(Registration<SoraHandleAudioCallback> registration) {
    onHandleAudio = registration;
    if (connection) connection->SetSoundHandler(SoundHandlerOf(registration));
}

int Client::Connect(const ConnectArguments& arguments) {
    if (StandIn()) return StandIn()(arguments);
    const online::BackendClient* const backend = FindInEngine<online::BackendClient>();
    const std::optional<ConnectionOptions> options = OptionsOf(arguments, backend ? backend->Ticket() : "");
    MediaSystem* const system = FindInEngine<MediaSystem>();
    // Opened only when settings and media system are there, so the test below reaches
    // `connection->Connect` only with a connection in place. One whose `Connect` returns false
    // stays, and the next attempt uses it again.
    if (options && system && !connection) Open(*system);
    if (!options || !system || !connection->Connect(*options)) {
        Log::Warning("The SFU client cannot connect with these settings");
        return kRefused;
    }
    if (options->pushedVideo) streamTexture = static_cast<const Texture*>(arguments.texture);
    return 0;
}

void Client::Open(MediaSystem& system) {
    connection.emplace(system);
    // The track is numbered, and the registry's lock given back, before the callback runs, so the
    // callback may draw the new track or destroy the client without a deadlock.
    connection->onTrackAdded = [this](TrackId track) { Tell(onAddTrack, Clients().AddTrack(*this, track)); };
    // The number is withdrawn before the callback hears of it, so a texture update from inside the
    // callback finds no track and leaves the texture alone.
    connection->onTrackRemoved = [this](TrackId track) { Tell(onRemoveTrack, Clients().RemoveTrack(*this, track)); };
    connection->onText = [this](const std::string& text) {
        const Registration<SoraNotifyCallback> notify = onNotify;
        if (notify.function) notify.function(text.c_str(), SizeOf(text), notify.userData);
    };
    connection->SetSoundHandler(SoundHandlerOf(onHandleAudio));
}

// Emptying the list first settles two cases: a request made in a callback waits for the next
// dispatch, and a client destroyed in a callback leaves its destructor nothing to answer twice.
// The statistics are taken before this round's events, and only when asked for.
void Client::Dispatch() {
    // A callback may destroy this client, so nothing of it is touched once the connection has called out.
    const auto requests = std::exchange(statsRequests, {});
    const std::string statistics = requests.empty() ? std::string() : Statistics();
    if (connection) connection->DispatchEvents();
    Answer(requests, statistics);
}

// Sends a picture once per revision. With revision 7 sent, further calls return early until it
// changes to 8. `sentRevision` moves only when `PushPicture` accepts, so a picture it turns down
// is tried again at the next render.
void Client::Render() {
    if (!connection || !streamTexture || streamTexture->revision == sentRevision) return;
    if (connection->PushPicture(*streamTexture)) sentRevision = streamTexture->revision;
}

void Client::Draw(TrackId track, Texture& texture) const {
    if (connection) connection->DrawTrack(track, texture, RowOrder::BottomFirst);
}

void Client::PushSound(std::span<const float> sound) {
    if (connection) connection->PushSound(sound);
}

bool Client::Send(const std::string& text) {
    return connection && connection->SendText(text);
}

// Without a connection the text is an empty JSON object, so an early stats request still gets
// something to parse.
std::string Client::Statistics() const {
    return connection ? connection->Statistics() : "{}";
}

ConnectionState StateOf(const SoraClient* client) {
    return client ? static_cast<const Client*>(client)->State() : ConnectionState::Idle;
}

int LiveClients() {
    return Clients().Count();
}

void SetConnectStandIn(std::function<int(const ConnectArguments&)> standIn) {
    StandIn() = std::move(standIn);
}

}  // namespace vandoria::rtc::native

namespace native = vandoria::rtc::native;
using vandoria::rtc::MediaSystem;

SoraClient* sora_create() {
    return new SoraClient();
}

void sora_destroy(SoraClient* client) {
    delete client;
}

void sora_set_on_add_track(SoraClient* client, SoraTrackCallback callback, void* userData) {
    if (client) client->onAddTrack = {callback, userData};
}

void sora_set_on_remove_track(SoraClient* client, SoraTrackCallback callback, void* userData) {
    if (client) client->onRemoveTrack = {callback, userData};
}

void sora_set_on_notify(SoraClient* client, SoraNotifyCallback callback, void* userData) {
    if (client) client->onNotify = {callback, userData};
}

void sora_set_on_handle_audio(SoraClient* client, SoraHandleAudioCallback callback, void* userData) {
    if (client) client->SetOnHandleAudio({callback, userData});
}

void sora_dispatch_events(SoraClient* client) {
    if (client) client->Dispatch();
}

int sora_connect(SoraClient* client, const char* engineVersion, const char* signalingUrl, const char* channelId,
                 const char* metadata, const char* role, int multistream, int capturerType, void* texture,
                 const char* videoCapturerDevice, int videoWidth, int videoHeight, const char* videoCodec,
                 int videoBitrate, int appAudioInput, int appAudioOutput, const char* audioRecordingDevice,
                 const char* audioPlayoutDevice, const char* audioCodec, int audioBitrate, int audioOnly) {
    using native::TextOf;
    if (!client) return native::kRefused;
    // Copying the texts and connecting can both throw, and an exception must not cross into a C
    // caller, so it is reported and becomes a refusal.
    try {
        return client->Connect({.engineVersion = TextOf(engineVersion),
                                .signalingUrl = TextOf(signalingUrl),
                                .channelId = TextOf(channelId),
                                .metadata = TextOf(metadata),
                                .role = TextOf(role),
                                .multistream = multistream,
                                .capturerType = capturerType,
                                .texture = texture,
                                .videoCapturerDevice = TextOf(videoCapturerDevice),
                                .videoWidth = videoWidth,
                                .videoHeight = videoHeight,
                                .videoCodec = TextOf(videoCodec),
                                .videoBitrate = videoBitrate,
                                .appAudioInput = appAudioInput,
                                .appAudioOutput = appAudioOutput,
                                .audioRecordingDevice = TextOf(audioRecordingDevice),
                                .audioPlayoutDevice = TextOf(audioPlayoutDevice),
                                .audioCodec = TextOf(audioCodec),
                                .audioBitrate = audioBitrate,
                                .audioOnly = audioOnly});
    } catch (...) {
        vandoria::ReportException("sora_connect");
        return native::kRefused;
    }
}

SoraRenderCallback sora_get_render_callback() {
    return native::Render;
}

int sora_get_render_callback_event_id(SoraClient* client) {
    return client ? client->EventId() : 0;
}

SoraTextureUpdateCallback sora_get_texture_update_callback() {
    return native::UpdateTexture;
}

// `offset` counts single values but `samples` counts left-right pairs: offset 4 and samples 480
// hand over 960 values, 4 to 963, and `data` must hold them all. The product is taken in `size_t`,
// so it cannot overflow an `int`.
void sora_process_audio(SoraClient* client, const float* data, int offset, int samples) {
    if (!client || !data || offset < 0 || samples <= 0) return;
    client->PushSound({data + offset, native::kStereo * static_cast<size_t>(samples)});
}

void sora_get_stats(SoraClient* client, SoraStatsCallback callback, void* userData) {
    if (client && callback) client->GetStats({callback, userData});
}

int sora_send_data_channel_message(SoraClient* client, const char* text) {
    return client && client->Send(native::TextOf(text)) ? 1 : 0;
}

int sora_device_enum_video_capturer(SoraDeviceEnumCallback callback, void* userData) {
    return native::Enumerate(callback, userData, [](const MediaSystem& system) { return system.Cameras(); });
}

int sora_device_enum_audio_recording(SoraDeviceEnumCallback callback, void* userData) {
    return native::Enumerate(callback, userData,
                             [](const MediaSystem& system) { return std::vector{system.DefaultMicrophone()}; });
}

int sora_device_enum_audio_playout(SoraDeviceEnumCallback callback, void* userData) {
    return native::Enumerate(callback, userData, [](const MediaSystem& system) { return system.Speakers(); });
}

// Asks the class rather than a connection, so no client has to exist.
int sora_is_h264_supported() {
    return vandoria::rtc::Connection::Supports(vandoria::rtc::VideoCodec::H264) ? 1 : 0;
}
