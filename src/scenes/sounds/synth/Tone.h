#pragma once

#include <cstdint>
#include <vector>

namespace vandoria::synth {

enum class Wave { Sine, Saw, Square, Noise };
enum class Pass { All, Low, Band, High };

/// A frequency that may move: evenly in pitch over the whole tone, or settling with the time constant `glide`.
struct Sweep {
    float from = 440;
    float to = 0;
    float glide = 0;
};

struct Filter {
    Pass pass = Pass::All;
    Sweep hz;
    float resonance = 0.7f;
};

struct Wobble {
    float hz = 0;
    float depth = 0;
};

/// A second sine, at `ratio` times the frequency, that bends a sine's phase and fades faster than it: wood and bells.
struct Overtone {
    float ratio = 0;
    float depth = 0;
    float decay = 0.1f;
};

/// One oscillator through one filter. It begins and ends in silence. Times are in seconds.
struct Tone {
    Wave wave = Wave::Sine;
    Sweep hz;
    /// With the attack and the release.
    float seconds = 0.1f;
    float gain = 1;
    float attack = 0.002f;
    /// The time constant of its dying away; 0 holds it.
    float decay = 0;
    float release = 0.02f;
    Filter filter;
    Overtone overtone;
    Wobble vibrato;
    Wobble tremolo;
    float pan = 0;
};

/// The tone's samples, in one channel. `seed` picks the noise.
std::vector<float> Render(const Tone& tone, uint64_t seed);

}  // namespace vandoria::synth
