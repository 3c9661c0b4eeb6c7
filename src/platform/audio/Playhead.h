#pragma once

#include <algorithm>
#include <string_view>

#include "platform/audio/SoundEvent.h"

namespace vandoria::audio {

inline float MoveTowards(float value, float target, float maxStep) {
    return std::clamp(target, value - maxStep, value + maxStep);
}

/// A voice's place in one of its tracks.
class Playhead {
public:
    explicit Playhead(const Track& track);

    /// Goes back to the beginning; a cue waits to be called again.
    void Restart(double newSpeed);
    void SetParameter(std::string_view name, float value);
    bool HasEnded() const { return position >= length; }

    /// The next frame of `clip`, which is the track's.
    StereoFrame Next(const Clip& clip);
    void Skip(size_t frames);
    /// Forgets what was sounding, once the voice has fallen silent.
    void Hush() { last = residue = {}; }

private:
    void JumpTo(double newPosition);
    StereoFrame Sample(const Clip& clip) const;
    void Move(double frames);

    const Track& track;
    const double length;
    double position;
    double speed = 1;
    bool open;
    float gain = 0;
    StereoFrame last;
    /// What was sounding before a jump; it dies away, where it would otherwise end in a click.
    StereoFrame residue;
};

}  // namespace vandoria::audio
