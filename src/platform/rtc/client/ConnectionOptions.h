#pragma once

#include <string>

namespace vandoria::rtc {

enum class Direction { Send, Receive, Both };
enum class VideoCodec { Vp9, Vp8, H264 };

struct ConnectionOptions {
    /// An http or https address.
    std::string signallingUrl;
    std::string channel;
    /// JSON text for the forwarding unit, or empty.
    std::string metadata;
    /// The login's ticket, by which the unit knows the player.
    std::string ticket;
    Direction direction = Direction::Send;

    bool video = true;
    /// Pictures come through `Connection::PushPicture`, and not from a camera.
    bool pushedVideo = false;
    /// A name that no camera has means the first.
    std::string camera;
    int width = 320;
    int height = 240;
    VideoCodec codec = VideoCodec::Vp9;
    /// Kilobits a second; 0 suits it to the size.
    int videoBitrate = 0;

    /// Sound comes through `Connection::PushSound`, and not from the microphone.
    bool pushedSound = false;
    /// The peer's sound goes to the sound handler, and not to the speaker.
    bool handOverSound = false;
    /// Kilobits a second; 0 is the codec's own choice.
    int soundBitrate = 0;

    bool Sends() const { return direction != Direction::Receive; }
    bool SendsVideo() const { return Sends() && video; }
    bool Receives() const { return direction != Direction::Send; }
};

}  // namespace vandoria::rtc
