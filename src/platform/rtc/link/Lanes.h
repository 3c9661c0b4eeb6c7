#pragma once

#include <array>
#include <string>

#include <fmt/core.h>

namespace vandoria::rtc {

/// Every link carries one RTP stream of each codec, each way, so nothing has to be negotiated again when a peer comes
/// or goes. A lane's number is that of its media line.
enum class Lane { Vp9, Vp8, Opus };

inline constexpr std::array kLanes = {Lane::Vp9, Lane::Vp8, Lane::Opus};

struct LaneFormat {
    /// As the names of GStreamer's elements spell the codec.
    const char* name;
    const char* media;
    const char* encoding;
    int payloadType;
    int clockRate;

    std::string Caps() const {
        return fmt::format("application/x-rtp,media={},encoding-name={},payload={},clock-rate={}", media, encoding,
                           payloadType, clockRate);
    }

    /// The part of a pipeline that turns this lane's packets into pictures or sound.
    std::string Decoder() const { return fmt::format("rtp{0}depay ! {0}dec max-errors=-1", name); }
};

template <class T>
using PerLane = std::array<T, kLanes.size()>;

constexpr size_t IndexOf(Lane lane) {
    return static_cast<size_t>(lane);
}

inline const LaneFormat& FormatOf(Lane lane) {
    static constexpr PerLane<LaneFormat> kFormats = {{
        {"vp9", "video", "VP9", 98, 90000},
        {"vp8", "video", "VP8", 96, 90000},
        {"opus", "audio", "OPUS", 111, 48000},
    }};
    return kFormats.at(IndexOf(lane));
}

}  // namespace vandoria::rtc
