/*
 * Gives the game a quick front to a Call that runs on a worker thread. The two meet in a shared
 * Exchange: the Call leaves notices, pictures and sound there, and takes texts and media from it.
 * The state and the track ids change in Handle, so nothing seems to happen after Connect until
 * DispatchEvents is called. The Exchange is shared because the worker may outlast the Connection.
 */
#include "platform/rtc/client/Connection.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/rtc/client/Call.h"

namespace vandoria::rtc {
namespace {

using Kind = Notice::Kind;

// About 30 pictures a second.
constexpr std::chrono::microseconds kPictureInterval{33333};
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 4096;

bool CanWork(const ConnectionOptions& options) {
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    const bool videoWorks = Connection::Supports(options.codec) && fits(options.width) && fits(options.height);
    // The picture's size and codec matter only if video is sent; a host and a channel are needed
    // in any case.
    return HostOf(options.signallingUrl) && !options.channel.empty() && (videoWorks || !options.SendsVideo());
}

/// No track and no text is no news. The handler is copied, as it may replace itself or destroy its owner.
void Tell(auto handler, auto value) {
    if (value != decltype(value){} && handler) handler(value);
}

}  // namespace

Connection::Connection(MediaSystem& system) : system(system), exchange(std::make_shared<Exchange>()) {}

Connection::~Connection() {
    // Tells a DispatchEvents that is still on the stack, when a handler destroyed this object, to
    // drop the remaining notices.
    exchange->abandoned = true;
    exchange->onSound.Set({});
}

bool Connection::Connect(const ConnectionOptions& options) {
    // A connection that has failed is not Idle, so it cannot be connected again.
    if (state != ConnectionState::Idle || !CanWork(options)) return false;
    state = ConnectionState::Connecting;
    // The options are copied and this is not captured, as the job may run on after the destructor.
    job = system.Start([&system = system, options, exchange = exchange](std::stop_token stop) {
        try {
            Call(system, options, *exchange).Run(stop);
        } catch (const std::exception& error) {
            if (!stop.stop_requested()) Log::Warning("The media connection has failed: {}", error.what());
            // Failed comes first, so that the handlers for removed tracks already see that state.
            // Tracks that never began are filtered out by Tell.
            for (Kind kind : {Kind::Failed, Kind::PeerVideoEnded, Kind::OwnVideoEnded}) exchange->notices.Add({kind});
        }
    });
    return true;
}

void Connection::DispatchEvents() {
    // A handler may destroy this object, so the loop works on its own reference and reads no
    // member once abandoned is set.
    const std::shared_ptr<Exchange> kept = exchange;
    for (const Notice& notice : kept->notices.Take()) {
        if (!kept->abandoned) Handle(notice);
    }
}

void Connection::Handle(const Notice& notice) {
    switch (notice.kind) {
        case Kind::Connected: state = ConnectionState::Connected; return;
        case Kind::Failed: state = ConnectionState::Failed; return;
        // The id is stored before the handler runs, so the handler can draw the track at once. On
        // removal it is likewise cleared first.
        case Kind::OwnVideoBegan: return Tell(onTrackAdded, ownTrack = ++lastTrack);
        case Kind::PeerVideoBegan: return Tell(onTrackAdded, peerTrack = ++lastTrack);
        case Kind::OwnVideoEnded: return Tell(onTrackRemoved, std::exchange(ownTrack, kNoTrack));
        case Kind::PeerVideoEnded: return Tell(onTrackRemoved, std::exchange(peerTrack, kNoTrack));
        case Kind::Text: return Tell(onText, notice.text);
    }
}

void Connection::SetSoundHandler(SoundHandler handler) {
    exchange->onSound.Set(std::move(handler));
}

bool Connection::DrawTrack(TrackId track, Texture& texture, RowOrder order) const {
    // Without a track both members equal kNoTrack, so that value has to be turned away before the
    // comparison.
    if (track == kNoTrack || (track != ownTrack && track != peerTrack)) return false;
    return (track == ownTrack ? exchange->ownPicture : exchange->peerPicture).CopyTo(texture, order);
}

bool Connection::PushPicture(const Texture& picture) {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextPicture) return false;
    // Steps from the time due, not from now, to keep the average rate. If due at 100 ms and pushed
    // at 105, the next is due at 133.3. After a long pause the lag is cut to one interval, so one
    // further picture may follow at once, but no burst.
    nextPicture = std::max(nextPicture, now - kPictureInterval) + kPictureInterval;
    exchange->ownPicture.Put(PictureOf(picture));
    return true;
}

void Connection::PushSound(std::span<const float> sound) {
    // An odd last value is dropped, 961 becoming 960, since half a frame would swap left and right
    // in all that follows.
    if (state == ConnectionState::Connected) exchange->soundToSend.AddAll(sound.first(sound.size() - sound.size() % 2));
}

bool Connection::SendText(const std::string& text) {
    const bool sendable = state == ConnectionState::Connected && text.size() <= LinkMessage::kLongestText;
    // A text that is too long is refused whole, and the queue may refuse one as well.
    return sendable && exchange->textsToSend.Add(text);
}

std::string Connection::Statistics() const {
    // The counters are read one after another while the call goes on, so they may be a packet
    // apart.
    return fmt::format(R"({{"packetsSent":{},"bytesSent":{},"packetsReceived":{},"bytesReceived":{}}})",
                       exchange->sent.packets.load(), exchange->sent.bytes.load(), exchange->received.packets.load(),
                       exchange->received.bytes.load());
}

}  // namespace vandoria::rtc
