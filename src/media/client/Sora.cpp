#include "media/client/Sora.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/rtc/client/Connection.h"

namespace vandoria {
namespace {

constexpr size_t kStereo = 2;

rtc::Direction DirectionOf(Sora::Role role) {
    if (role == Sora::Role::Sendonly) return rtc::Direction::Send;
    return role == Sora::Role::Recvonly ? rtc::Direction::Receive : rtc::Direction::Both;
}

rtc::VideoCodec CodecOf(Sora::VideoCodec codec) {
    if (codec == Sora::VideoCodec::VP9) return rtc::VideoCodec::Vp9;
    return codec == Sora::VideoCodec::VP8 ? rtc::VideoCodec::Vp8 : rtc::VideoCodec::H264;
}

rtc::ConnectionOptions OptionsOf(const Sora::Config& config) {
    return {.signallingUrl = config.SignalingUrl,
            .channel = config.ChannelId,
            .metadata = config.Metadata,
            .ticket = Service<online::BackendClient>().Ticket(),
            .direction = DirectionOf(config.Role),
            .video = !config.AudioOnly,
            .pushedVideo = config.CapturerType == Sora::CapturerType::AppTexture,
            .camera = config.VideoCapturerDevice,
            .width = config.VideoWidth,
            .height = config.VideoHeight,
            .codec = CodecOf(config.VideoCodec),
            .videoBitrate = config.VideoBitrate,
            .pushedSound = config.AppAudioInput,
            .handOverSound = config.AppAudioOutput,
            .soundBitrate = config.AudioBitrate};
}

std::vector<Sora::DeviceInfo> InfoOf(const std::vector<rtc::Device>& devices) {
    std::vector<Sora::DeviceInfo> info;
    for (const rtc::Device& device : devices) info.push_back({device.name, device.id});
    return info;
}

}  // namespace

Sora::Sora() : p(std::make_unique<rtc::Connection>(Service<rtc::MediaSystem>())) {}

Sora::~Sora() = default;

void Sora::OnAddTrack(TrackHandler handler) {
    if (p) p->onTrackAdded = std::move(handler);
}

void Sora::OnRemoveTrack(TrackHandler handler) {
    if (p) p->onTrackRemoved = std::move(handler);
}

void Sora::OnNotify(TextHandler handler) {
    if (p) p->onText = std::move(handler);
}

void Sora::OnHandleAudio(AudioHandler handler) {
    if (!p) return;
    p->SetSoundHandler([handler = std::move(handler)](std::span<const int16_t> mono) {
        if (handler) handler(mono, static_cast<int>(mono.size()), 1);
    });
}

bool Sora::Connect(const Config& config) {
    if (!p || !p->Connect(OptionsOf(config))) return false;
    if (config.CapturerType == CapturerType::AppTexture) streamTexture = config.streamTexture;
    return true;
}

rtc::ConnectionState Sora::State() const {
    return p ? p->State() : rtc::ConnectionState::Idle;
}

void Sora::DispatchEvents() {
    if (!p) return;
    // A handler may destroy this object, so nothing of it is touched after the first has run.
    const auto requests = std::exchange(statsRequests, {});
    const std::string statistics = requests.empty() ? "" : p->Statistics();
    p->DispatchEvents();
    for (const TextHandler& request : requests) request(statistics);
}

void Sora::OnRender() {
    if (!p || !streamTexture || streamTexture->revision == sentRevision) return;
    if (p->PushPicture(*streamTexture)) sentRevision = streamTexture->revision;
}

void Sora::RenderTrackToTexture(uint32_t trackId, Texture& texture) {
    if (p) p->DrawTrack(trackId, texture, rtc::RowOrder::BottomFirst);
}

void Sora::ProcessAudio(std::span<const float> data, int offset, int samples) {
    if (!p || offset < 0 || samples < 0 || offset + kStereo * samples > data.size()) return;
    p->PushSound(data.subspan(offset, kStereo * samples));
}

void Sora::GetStats(TextHandler handler) {
    if (p && handler) statsRequests.push_back(std::move(handler));
}

void Sora::SendDataChannelMessage(const std::string& text) {
    if (p) p->SendText(text);
}

std::vector<Sora::DeviceInfo> Sora::GetVideoCapturerDevices() {
    return InfoOf(Service<rtc::MediaSystem>().Cameras());
}

std::vector<Sora::DeviceInfo> Sora::GetAudioRecordingDevices() {
    return InfoOf({Service<rtc::MediaSystem>().DefaultMicrophone()});
}

std::vector<Sora::DeviceInfo> Sora::GetAudioPlayoutDevices() {
    return InfoOf(Service<rtc::MediaSystem>().Speakers());
}

bool Sora::IsH264Supported() {
    return rtc::Connection::Supports(rtc::VideoCodec::H264);
}

void Sora::Dispose() {
    p.reset();
    streamTexture.reset();
    statsRequests.clear();
}

}  // namespace vandoria
