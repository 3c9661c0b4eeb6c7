/*
 * Joins a channel and then carries sound, pictures and texts between the Exchange and the link.
 * Run offers the link's side to the signaller, accepts the reply, and from then on does its work
 * in ticks. Outgoing media goes from the Exchange through the encoders to Send, and incoming
 * packets go from Receive through a decoder back to the Exchange. A failure leaves Run as an
 * exception, which Connection turns into notices.
 */
#include "platform/rtc/client/Call.h"

#include "platform/rtc/link/LocalAddress.h"

namespace vandoria::rtc {
namespace {

constexpr std::chrono::milliseconds kTick{10};

void ThrowIfFailed(const Codec& codec) {
    // A codec that was not started is null and counts as working.
    if (const auto failure = codec ? codec->Failure() : std::nullopt) throw std::runtime_error(*failure);
}

}  // namespace

Call::Call(MediaSystem& system, const ConnectionOptions& options, Exchange& exchange)
    : system(system),
      options(options),
      exchange(exchange),
      link(LocalAddressTowards(HostOf(options.signallingUrl).value()), std::bind_front(&Call::Receive, this)),
      signaller(options, system.TrustedCertificates()) {}

void Call::Run(const std::stop_token& stop) {
    if (stop.stop_requested()) return;
    link.Accept(signaller.Join(link.Offer(), stop));
    while (Rest(stop, kTick)) {
        const std::vector<LinkMessage> messages = link.Poll();
        if (link.IsLost()) throw std::runtime_error("the forwarding unit does not answer");
        // Comes before the messages are handled, so that the Connected notice precedes any news of
        // the peer's video or texts.
        if (link.IsOpen() && !std::exchange(begun, true)) Begin();

        for (const LinkMessage& message : messages) Handle(message);
        for (std::string& text : exchange.textsToSend.Take()) link.Say({LinkMessage::Kind::Text, std::move(text)});
        FeedEncoders();
    }
}

void Call::Begin() {
    if (options.Sends()) StartSending();
    if (options.Receives()) {
        const auto handOver = [this](const Sample& sound) { exchange.onSound(sound.As<int16_t>()); };
        SetDecoder(Lane::Opus, options.handOverSound ? StartSoundDecoder(handOver) : StartSoundPlayer());
    }
    exchange.notices.Add({Notice::Kind::Connected});
    if (options.SendsVideo()) exchange.notices.Add({Notice::Kind::OwnVideoBegan});
}

void Call::StartSending() {
    soundEncoder = StartSoundEncoder(options, [this](const Sample& packet) { Send(Lane::Opus, packet.bytes); });
    // The microphone's blocks gather in the Exchange, where pushed sound goes too, and
    // FeedEncoders empties it on its next tick.
    if (!options.pushedSound) microphone.emplace(system, [this](auto sound) { exchange.soundToSend.AddAll(sound); });
    if (!options.video) return;

    const Lane lane = LaneOf(options.codec);
    videoEncoder = StartVideoEncoder(options, [this, lane](const Sample& packet) { Send(lane, packet.bytes); });
    if (!options.pushedVideo) camera = system.ShareCamera(options.camera, options.width, options.height);
}

void Call::FeedEncoders() {
    // An encoder's failure is picked up here, on the thread of Run, where throwing ends the call.
    ThrowIfFailed(videoEncoder);
    ThrowIfFailed(soundEncoder);
    // Camera pictures and pushed ones take the same way through ownPicture, so what the player
    // sees of himself is what gets encoded.
    if (camera && camera->Draw(cameraPicture)) exchange.ownPicture.Put(PictureOf(cameraPicture));
    if (videoEncoder && exchange.ownPicture.CopyTo(sentPicture)) {
        videoEncoder->PushPicture(kCodecInlet, PictureOf(sentPicture));
    }
    if (soundEncoder) soundEncoder->Push(kCodecInlet, BytesOf<float>(exchange.soundToSend.Take()));
}

void Call::Send(Lane lane, Bytes packet) {
    exchange.sent.Count(packet);
    link.Send(lane, packet);
}

void Call::Receive(Lane lane, Bytes packet) {
    exchange.received.Count(packet);
    // Keeps SetDecoder from taking the decoder away during the push. A lane without a decoder
    // drops its packet, which has been counted all the same.
    const std::scoped_lock lock(decoding);
    if (const Codec& decoder = decoders[IndexOf(lane)]) decoder->Push(kCodecInlet, packet);
}

void Call::Handle(const LinkMessage& message) {
    switch (message.kind) {
        case LinkMessage::Kind::Text: exchange.notices.Add({Notice::Kind::Text, message.text}); return;
        case LinkMessage::Kind::PeerVideoBegan: return BeginPeerVideo(message.lane);
        case LinkMessage::Kind::PeerVideoEnded: return EndPeerVideo();
        case LinkMessage::Kind::Dismissed: throw std::runtime_error("the forwarding unit has ended it");
        case LinkMessage::Kind::Heartbeat: return;
    }
}

void Call::BeginPeerVideo(Lane lane) {
    // Whatever video came before ends first, even if the new lane carries none. With no earlier
    // video the extra notice does no harm, as Connection passes on no removal without a track.
    EndPeerVideo();
    if (!IsVideo(lane)) return;
    SetDecoder(lane, StartVideoDecoder(lane, [this](const Sample& picture) { exchange.peerPicture.Put(picture); }));
    exchange.notices.Add({Notice::Kind::PeerVideoBegan});
}

void Call::EndPeerVideo() {
    // The decoders go before the picture is cleared, since one still running could put another
    // picture in afterwards. The sound decoder stays.
    for (Lane lane : kLanes) {
        if (IsVideo(lane)) SetDecoder(lane, {});
    }
    exchange.peerPicture.Clear();
    exchange.notices.Add({Notice::Kind::PeerVideoEnded});
}

void Call::SetDecoder(Lane lane, Codec decoder) {
    const std::scoped_lock lock(decoding);
    // The old decoder moves into the parameter, which outlives the lock, so Receive need not wait
    // while a pipeline is taken down.
    decoders[IndexOf(lane)].swap(decoder);
}

}  // namespace vandoria::rtc
