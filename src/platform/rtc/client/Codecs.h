#pragma once

#include <functional>
#include <memory>

#include "platform/rtc/client/ConnectionOptions.h"
#include "platform/rtc/link/Lanes.h"
#include "platform/rtc/link/Pipeline.h"

// Running pipelines between pictures or sound and RTP packets.
namespace vandoria::rtc {

using Codec = std::unique_ptr<Pipeline>;
using CodecOutput = std::function<void(const Sample&)>;

inline constexpr char kCodecInlet[] = "input";

Lane LaneOf(VideoCodec codec);

Codec StartVideoEncoder(const ConnectionOptions& options, CodecOutput onPacket);
/// Takes a microphone's format.
Codec StartSoundEncoder(const ConnectionOptions& options, CodecOutput onPacket);

/// Gives RGBA.
Codec StartVideoDecoder(Lane lane, CodecOutput onPicture);
/// Gives 16-bit mono at 48 kHz.
Codec StartSoundDecoder(CodecOutput onSound);
Codec StartSoundPlayer();

}  // namespace vandoria::rtc
