#pragma once

#include <string_view>

// The ids of devices that are neither a file nor a camera's device node.
namespace vandoria::rtc {

inline constexpr std::string_view kPortraitSource = "portrait";
inline constexpr std::string_view kSilenceSource = "silence";
inline constexpr std::string_view kToneSource = "tone:";
inline constexpr std::string_view kSystemSound = "default";
inline constexpr std::string_view kCameraNodes = "/dev/video";

}  // namespace vandoria::rtc
