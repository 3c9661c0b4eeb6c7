#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/rtc/capture/LatestFrame.h"
#include "platform/rtc/capture/MediaSystem.h"
#include "platform/rtc/client/ConnectionOptions.h"
#include "platform/rtc/client/ConnectionState.h"

namespace vandoria::rtc {

struct Exchange;
struct Notice;

using TrackId = uint32_t;

/// One visit to one channel of a forwarding unit. Use it from one thread: nothing here waits or runs a codec, not even
/// the destructor.
class Connection {
public:
    /// Mono, 48 kHz.
    using SoundHandler = std::function<void(std::span<const int16_t>)>;

    explicit Connection(MediaSystem& system);
    ~Connection();

    static bool Supports(VideoCodec codec) { return codec == VideoCodec::Vp9 || codec == VideoCodec::Vp8; }

    /// Starts to connect. False when the options cannot work, or when it has been called before.
    bool Connect(const ConnectionOptions& options);
    /// As of the last `DispatchEvents`.
    ConnectionState State() const { return state; }

    /// Calls the three handlers below. A handler may destroy the connection.
    void DispatchEvents();

    /// Only video has tracks. One's own is added first, on connecting; a failure removes them all.
    std::function<void(TrackId)> onTrackAdded;
    std::function<void(TrackId)> onTrackRemoved;
    /// What the peer passed to `SendText`.
    std::function<void(const std::string&)> onText;
    /// This handler runs on another thread, and never after the destructor.
    void SetSoundHandler(SoundHandler handler);

    /// Puts the track's newest frame into `texture`, which takes its size. False when there is nothing new.
    bool DrawTrack(TrackId track, Texture& texture, RowOrder order = RowOrder::TopFirst) const;

    /// Copies an upright picture of any size. False when it is skipped, as those beyond thirty a second are.
    bool PushPicture(const Texture& picture);
    /// Interleaved stereo, 48 kHz.
    void PushSound(std::span<const float> sound);
    /// Reaches the peer if there is one. False when it is too long or the connection is not up.
    bool SendText(const std::string& text);

    /// Counts of packets and bytes, as JSON text.
    std::string Statistics() const;

private:
    static constexpr TrackId kNoTrack = 0;

    void Handle(const Notice& notice);

    MediaSystem& system;
    std::shared_ptr<Exchange> exchange;
    ConnectionState state = ConnectionState::Idle;
    TrackId ownTrack = kNoTrack;
    TrackId peerTrack = kNoTrack;
    TrackId lastTrack = kNoTrack;
    std::chrono::steady_clock::time_point nextPicture;
    Job job;
};

}  // namespace vandoria::rtc
