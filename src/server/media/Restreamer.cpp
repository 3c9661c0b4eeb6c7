#include "server/media/Restreamer.h"

namespace vandoria::server {
namespace {

using namespace rtc;

std::string Decoded(Lane lane) {
    const LaneFormat& format = FormatOf(lane);
    return fmt::format("{} name={} max-bytes=4000000 caps=\"{}\" ! rtpjitterbuffer latency=200 ! {}", Pipeline::kInlet,
                       format.name, format.Caps(), format.Decoder());
}

/// The frame rate is made constant, as platforms ask, and because two frames of one time would stall the muxer.
std::string Describe(Lane video) {
    return fmt::format(
        "{} ! videorate skip-to-first=true ! video/x-raw,framerate=30/1 ! tee name=pictures ! "
        "queue leaky=downstream max-size-bytes=0 max-size-buffers=8 ! videoscale ! videoconvert ! "
        "video/x-raw,format=I420,width=1280,height=720,pixel-aspect-ratio=1/1 ! "
        "openh264enc bitrate=3000000 rate-control=bitrate gop-size=60 complexity=low ! h264parse ! queue ! mux. "
        "pictures. ! {} name=seen "
        "{} ! audioconvert ! audio/x-raw,rate=48000,channels=2 ! voaacenc bitrate=128000 ! queue ! mux. "
        "flvmux name=mux streamable=true latency=1000000000 ! rtmp2sink name=target sync=false async=false",
        Decoded(video), Pipeline::kOutlet, Decoded(Lane::Opus));
}

}  // namespace

Restreamer::Restreamer(Lane video, const std::string& target) : video(video), pipeline(Describe(video)) {
    pipeline.Set("target", "location", target);
    pipeline.OnSample("seen", [this](const Sample&) { pictureSeen = true; });
    pipeline.Play();
}

void Restreamer::Send(Lane lane, Bytes packet) {
    // Sound waits for the first key frame, or the stream would open by announcing that it has no picture.
    if (lane == video || (lane == Lane::Opus && pictureSeen)) pipeline.Push(FormatOf(lane).name, packet);
}

}  // namespace vandoria::server
