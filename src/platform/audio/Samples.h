#pragma once

#include <cstddef>
#include <vector>

namespace vandoria::audio {

inline constexpr int kSampleRate = 48000;
/// The most frames that a stream is asked for, or a tap is given, in one call.
inline constexpr int kBlockFrames = 512;

/// One instant of sound. Full scale is -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;

    StereoFrame& operator+=(StereoFrame other) { return *this = *this + other; }
    friend StereoFrame operator+(StereoFrame a, StereoFrame b) { return {a.left + b.left, a.right + b.right}; }
    friend StereoFrame operator*(StereoFrame a, StereoFrame b) { return {a.left * b.left, a.right * b.right}; }
    friend StereoFrame operator*(StereoFrame a, float gain) { return {a.left * gain, a.right * gain}; }
};

using Clip = std::vector<StereoFrame>;

constexpr size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

/// The gains that move a sound to the left (-1) or to the right (1). The centre leaves it as it is.
constexpr StereoFrame Pan(float pan) {
    return {pan > 0 ? 1 - pan : 1, pan < 0 ? 1 + pan : 1};
}

}  // namespace vandoria::audio
