/*
 * Reads one track's clip at a variable speed and smooths its breaks. Each frame eases the gate
 * towards open or shut, samples the clip, adds the fading residue and moves on. A position at
 * `length` means ended, which is also how a new playhead begins and a cue waits.
 */
#include "platform/audio/Playhead.h"

#include <cmath>
#include <utility>

namespace vandoria::audio {
namespace {

constexpr float kGateStep = 1.0f / FramesIn(0.4);
constexpr float kResidueStep = 1.0f / FramesIn(0.025);

}  // namespace

Playhead::Playhead(const Track& track)
    : track(track),
      length(static_cast<double>(FramesIn(track.seconds))),
      position(length),
      open(track.parameter.empty() || track.threshold <= 0) {}

void Playhead::Restart(double newSpeed) {
    speed = newSpeed;
    JumpTo(track.kind == Track::Kind::Cue ? length : 0);
}

void Playhead::SetParameter(std::string_view name, float value) {
    if (name.empty() || name != track.parameter) return;
    const bool wasOpen = std::exchange(open, value >= track.threshold);
    // Only the rise counts: with a threshold of 1, going from 0 to 1 starts the cue, and 1 to 2
    // does not.
    if (track.kind == Track::Kind::Cue && open && !wasOpen) JumpTo(0);
    if (position == 0) gain = open;
}

void Playhead::JumpTo(double newPosition) {
    position = newPosition;
    gain = open;
    // `last` is emptied so that a second jump before the next frame does not add it twice.
    residue += std::exchange(last, {});
}

StereoFrame Playhead::Next(const Clip& clip) {
    gain = MoveTowards(gain, open, kGateStep);
    last = HasEnded() || gain == 0 ? StereoFrame{} : Sample(clip) * gain;
    residue = {MoveTowards(residue.left, 0, kResidueStep), MoveTowards(residue.right, 0, kResidueStep)};
    Move(1);
    return last + residue;
}

void Playhead::Skip(size_t frames) {
    gain = open;
    Hush();
    Move(static_cast<double>(frames));
}

StereoFrame Playhead::Sample(const Clip& clip) const {
    const auto index = static_cast<size_t>(position);
    const auto between = static_cast<float>(position - static_cast<double>(index));
    // Position 10.25 gives 0.75 of frame 10 and 0.25 of frame 11. The last frame blends into the
    // first, so that a loop has no seam.
    return clip[index] * (1 - between) + clip[index + 1 < clip.size() ? index + 1 : 0] * between;
}

void Playhead::Move(double frames) {
    position += frames * speed;
    // In a loop of 1000 frames, 1000.5 becomes 0.5; the other kinds stay past the end.
    if (HasEnded() && track.kind == Track::Kind::Loop) position = std::fmod(position, length);
}

}  // namespace vandoria::audio
