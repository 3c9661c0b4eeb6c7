/*
 * Computes a tone's samples: an oscillator feeds a filter, and an envelope scales the result.
 * `Render` works in blocks of up to 16 frames, tuning oscillator and filter for the block's end
 * and then running them frame by frame. Both carry state from frame to frame, and `Tune` has to
 * come before the first `Next`, since the oscillator's step and the filter's scale start at zero.
 */
#include "scenes/sounds/synth/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Samples.h"
#include "platform/base/Random.h"

namespace vandoria::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / audio::kSampleRate;
/// Pitch and filter move slowly enough to be worked out only this often.
constexpr size_t kControlFrames = 16;
constexpr float kHighestCutoff = 20000;

float ValueAt(const Sweep& sweep, float time, float seconds) {
    if (sweep.to == 0) return sweep.from;
    const float progress = sweep.glide > 0 ? 1 - std::exp(-time / sweep.glide) : time / seconds;
    // Pitch is heard in ratios, so the way is shared out as a power: from 400 to 100, half way is
    // 200. With a glide, about 63% of the way is done after `glide` seconds. `from` must not be
    // zero here.
    return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

float ValueAt(const Wobble& wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(kTurn * wobble.hz * time);
}

float Ease(float progress) {
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

float EnvelopeAt(const Tone& tone, float time) {
    const float level = tone.decay > 0 ? std::exp(-std::max(time - tone.attack, 0.0f) / tone.decay) : 1;
    // `Ease` caps only the top, so the time left is kept from going below zero here. The two edges
    // multiply, so in a tone too short for both they overlap without a jump.
    const float edges = Ease(time / tone.attack) * Ease(std::max(tone.seconds - time, 0.0f) / tone.release);
    return tone.gain * level * edges * (1 + ValueAt(tone.tremolo, time));
}

float Wrap(float phase) {
    return phase - static_cast<float>(static_cast<int>(phase));
}

class Oscillator {
public:
    Oscillator(const Tone& tone, uint64_t seed) : tone(tone), noise(seed) {}

    void Tune(float time) {
        step = ValueAt(tone.hz, time, tone.seconds) * (1 + ValueAt(tone.vibrato, time)) * kSampleSeconds;
        bend = tone.overtone.depth * std::exp(-time / tone.overtone.decay);
    }

    float Next() {
        phase = Wrap(phase + step);
        switch (tone.wave) {
            case Wave::Sine: return Sine();
            case Wave::Saw: return Saw(phase);
            // Two saws half a turn apart differ by -1 in the first half of the turn and by 1 in
            // the second.
            case Wave::Square: return Saw(phase) - Saw(Wrap(phase + 0.5f));
            case Wave::Noise: return noise.Range(-1.0f, 1.0f);
        }
        return 0;
    }

private:
    float Sine() {
        if (tone.overtone.depth == 0) return std::sin(kTurn * phase);
        overtonePhase = Wrap(overtonePhase + step * tone.overtone.ratio);
        return std::sin(kTurn * phase + bend * std::sin(kTurn * overtonePhase));
    }

    /// The drop is rounded over the samples beside it, which keeps high notes from aliasing.
    float Saw(float at) const {
        // Within one step of the drop, a squared term pulls the ramp toward 0. With a step of 0.1,
        // phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.9 + 0.25 = -0.65.
        const float after = std::max(1 - at / step, 0.0f);
        const float before = std::max(1 - (1 - at) / step, 0.0f);
        return 2 * at - 1 + after * after - before * before;
    }

    const Tone& tone;
    Random noise;
    float phase = 0;
    float overtonePhase = 0;
    float step = 0;
    float bend = 0;
};

/// Two poles, in the trapezoidal form that stays stable while its cutoff moves.
class StateVariableFilter {
public:
    explicit StateVariableFilter(const Filter& filter) : pass(filter.pass), damping(1 / filter.resonance) {}

    void Tune(float hz) {
        // The tangent shoots up near half the sample rate, so the cutoff is capped first.
        warp = std::tan(kTurn / 2 * std::min(hz, kHighestCutoff) * kSampleSeconds);
        scale = 1 / (1 + warp * (warp + damping));
    }

    float Next(float input) {
        if (pass == Pass::All) return input;
        const float band = (bandState + warp * (input - lowState)) * scale;
        const float low = lowState + warp * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // Scaling the band by the damping keeps its peak at 1 whatever the resonance. The high is
        // what the other two leave of the input.
        return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : input - damping * band - low;
    }

private:
    Pass pass;
    float damping;
    float warp = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace

std::vector<float> Render(const Tone& tone, uint64_t seed) {
    std::vector<float> samples(audio::FramesIn(tone.seconds));
    Oscillator oscillator(tone, seed);
    StateVariableFilter filter(tone.filter);
    float level = 0;
    for (size_t start = 0; start < samples.size(); start += kControlFrames) {
        const size_t end = std::min(start + kControlFrames, samples.size());
        const float time = static_cast<float>(end) * kSampleSeconds;
        // The level runs in a straight line to the envelope at the block's end, because a jump
        // every 16 frames would buzz. The last block may be shorter, as 40 samples make 16, 16 and
        // 8, so the slope divides by the real length.
        const float slope = (EnvelopeAt(tone, time) - level) / static_cast<float>(end - start);
        oscillator.Tune(time);
        filter.Tune(ValueAt(tone.filter.hz, time, tone.seconds));
        for (size_t i = start; i < end; ++i, level += slope) samples[i] = filter.Next(oscillator.Next()) * level;
    }
    return samples;
}

}  // namespace vandoria::synth
