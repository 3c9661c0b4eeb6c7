/*
 * Follows the peak of both channels, eases one shared gain towards what brings that peak down to
 * the threshold, and bends the rest under the ceiling.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace vandoria::audio {
namespace {

constexpr float kThreshold = 0.85f;
constexpr float kCeiling = 0.99f;
constexpr float kAttack = 1.0f / FramesIn(0.0005);
constexpr float kRelease = 1 - 1.0f / FramesIn(0.25);

float RoundOff(float sample) {
    constexpr float kKnee = kCeiling - kThreshold;
    // A sample of 0.99 is 0.14 over, one knee's width, and becomes 0.85 + 0.14 * tanh(1), about
    // 0.957.
    const float excess = std::abs(sample) - kThreshold;
    return excess <= 0 ? sample : std::copysign(kThreshold + kKnee * std::tanh(excess / kKnee), sample);
}

}  // namespace

void Limiter::Process(std::span<StereoFrame> block) {
    for (StereoFrame& frame : block) {
        // The threshold as a floor keeps the target gain at 1 or less and the divisor above 0.
        level = std::max({std::abs(frame.left), std::abs(frame.right), level * kRelease, kThreshold});
        gain += (kThreshold / level - gain) * kAttack;
        frame = {RoundOff(frame.left * gain), RoundOff(frame.right * gain)};
    }
}

}  // namespace vandoria::audio
