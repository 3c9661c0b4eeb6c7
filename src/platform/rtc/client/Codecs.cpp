/*
 * Writes GStreamer pipeline descriptions and starts them. Start wraps a description between a
 * named inlet and either an outlet, whose samples go to the caller's function, or the system's
 * audio output. Each description therefore has to begin with properties of the inlet, before its
 * first exclamation mark. The encoders end in an RTP packetiser and the decoders begin with the
 * matching caps.
 */
#include "platform/rtc/client/Codecs.h"

#include <algorithm>

#include "platform/rtc/capture/Microphone.h"

namespace vandoria::rtc {
namespace {

/// Whoever joins, or loses a packet, has a picture again with the next key frame.
constexpr int kFramesBetweenKeys = 20;
// A picture of 1280x720 gets 921,600 * 3, about 2.8 Mbit/s, unless the options set a rate.
constexpr int kBitsPerSecondPerPixel = 3;
// A picture of 1280x720 gets four threads, and one of 640x360 gets one.
constexpr int kPixelsPerThread = 320 * 720;
// Leaves room for the headers within the 1500 bytes that Ethernet usually carries.
constexpr int kPacketSize = 1200;
/// Sound that arrives in fits and starts is still taken as unbroken, up to this many nanoseconds.
constexpr int kSoundTolerance = 250'000'000;
constexpr int kMostBytesQueued = 1 << 20;

Codec Start(const std::string& description, CodecOutput output) {
    auto codec = std::make_unique<Pipeline>(
        fmt::format("{} name={} {} ! {}", Pipeline::kInlet, kCodecInlet, description,
                    output ? Pipeline::kOutlet + std::string(" name=output") : "autoaudiosink sync=false"));
    // Connected before Play, so that the first samples are not missed.
    if (output) codec->OnSample("output", std::move(output));
    codec->Play();
    return codec;
}

std::string Packetiser(Lane lane) {
    // The format's name completes GStreamer's element names, here and for the video encoder, so it
    // must be spelt as they are.
    return fmt::format("rtp{}pay pt={} mtu={}", FormatOf(lane).name, FormatOf(lane).payloadType, kPacketSize);
}

std::string Decoder(Lane lane) {
    // Ends with the decoding element, so a caller can append properties to it, as
    // StartVideoDecoder does with its thread count.
    return fmt::format("max-bytes={} caps=\"{}\" ! {}", kMostBytesQueued, FormatOf(lane).Caps(),
                       FormatOf(lane).Decoder());
}

}  // namespace

Lane LaneOf(VideoCodec codec) {
    return codec == VideoCodec::Vp8 ? Lane::Vp8 : Lane::Vp9;
}

Codec StartVideoEncoder(const ConnectionOptions& options, CodecOutput onPacket) {
    const Lane lane = LaneOf(options.codec);
    const int pixels = options.width * options.height;
    // The option is in kilobits per second and the encoder takes bits: 500 becomes 500,000.
    const int64_t bitrate = options.videoBitrate > 0 ? options.videoBitrate * 1000L : pixels * kBitsPerSecondPerPixel;
    // The queue is limited to two pictures and not by bytes, as one raw picture may be large. No
    // lag and the shortest deadline favour delay over quality.
    return Start(
        fmt::format("max-buffers=2 max-bytes=0 ! videoscale ! videoconvert ! video/x-raw,format=I420,width={},"
                    "height={},pixel-aspect-ratio=1/1,colorimetry=bt601 ! {}enc deadline=1 cpu-used=8 lag-in-frames=0 "
                    "end-usage=cbr error-resilient=default static-threshold=100 keyframe-max-dist={} "
                    "target-bitrate={} threads={} ! {}",
                    options.width, options.height, FormatOf(lane).name, kFramesBetweenKeys, bitrate,
                    std::max(1, pixels / kPixelsPerThread), Packetiser(lane)),
        std::move(onPacket));
}

Codec StartSoundEncoder(const ConnectionOptions& options, CodecOutput onPacket) {
    // With no rate given the property is left out, and opusenc uses its own default.
    const std::string bitrate = options.soundBitrate > 0 ? fmt::format("bitrate={}", options.soundBitrate * 1000L) : "";
    return Start(fmt::format("max-bytes={} caps=\"{}\" ! audioconvert dithering=none ! opusenc perfect-timestamp=true "
                             "tolerance={} {} ! {}",
                             kMostBytesQueued, Microphone::kCaps, kSoundTolerance, bitrate, Packetiser(Lane::Opus)),
                 std::move(onPacket));
}

Codec StartVideoDecoder(Lane lane, CodecOutput onPicture) {
    // However large the peer's picture is, the main thread has to copy no more than this.
    return Start(Decoder(lane) +
                     " threads=1 ! videoscale ! videoconvert ! video/x-raw,format=RGBA,width=[1,1280],height=[1,720]",
                 std::move(onPicture));
}

Codec StartSoundDecoder(CodecOutput onSound) {
    // Call reads these samples as int16_t, so the format here and the type there must change
    // together.
    return Start(
        Decoder(Lane::Opus) + " ! audioconvert dithering=none ! audio/x-raw,format=S16LE,rate=48000,channels=1",
        std::move(onSound));
}

Codec StartSoundPlayer() {
    // The empty output makes Start play the sound itself, so none of it reaches a handler.
    return Start(Decoder(Lane::Opus) + " ! audioconvert ! audioresample", {});
}

}  // namespace vandoria::rtc
