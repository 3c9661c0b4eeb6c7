/*
 * Mixes rendered tones into a stereo clip, adds echo and hall, and sets the final level. `Record`
 * wraps this in a render function: a fresh studio runs the recipe, and then `Master` brings the
 * clip to its peak. `Echo` and `Reverb` go through `Apply`, which adds their output to the clip in
 * place, so a recipe's order counts: a tone played after an effect stays free of it, and echoes
 * made before a reverb ring in the hall too.
 */
#include "scenes/sounds/synth/Studio.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace vandoria::synth {
namespace {

using audio::FramesIn;
using audio::StereoFrame;

/// Longer than any echo or hall rings.
constexpr size_t kLongestTail = FramesIn(3);
constexpr size_t kLongestFadeOut = FramesIn(0.25);
/// Inaudible, but it keeps a dying tail out of the denormal numbers, which are very slow.
constexpr StereoFrame kFloor{1e-12f, 1e-12f};

// A ring in which the cursor marks both the oldest frame and the next to be overwritten. `Oldest`
// must be read before `Push` to get a delay of exactly `length` frames, and `length` must be at
// least 1.
class DelayLine {
public:
    explicit DelayLine(size_t length) : frames(length) {}

    StereoFrame Oldest() const { return frames[cursor]; }

    void Push(StereoFrame frame) {
        frames[cursor] = frame + kFloor;
        if (++cursor == frames.size()) cursor = 0;
    }

private:
    audio::Clip frames;
    size_t cursor = 0;
};

/// Damped echoes of unrelated lengths side by side, smeared by all-pass stages.
class Hall {
public:
    explicit Hall(float seconds) {
        constexpr float kSilence = 0.001f;
        for (const size_t length : {1427, 1637, 1871, 2053, 2311, 2591}) {
            // Scales each round trip so that the sound is down to a thousandth after `seconds`. A
            // line a tenth as long as that keeps 0.001^0.1, about half, on each trip.
            const float feedback = std::pow(kSilence, static_cast<float>(length) / (seconds * audio::kSampleRate));
            walls.push_back({DelayLine(length), feedback, audio::Pan(walls.size() % 2 ? 0.8f : -0.8f)});
        }
    }

    StereoFrame Next(StereoFrame input) {
        StereoFrame sum;
        for (Wall& wall : walls) sum += wall.Reflect(input);
        for (DelayLine& smear : smears) {
            const StereoFrame delayed = smear.Oldest();
            const StereoFrame fed = sum + delayed * kSmear;
            smear.Push(fed);
            sum = delayed + fed * -kSmear;
        }
        return sum * (1.0f / static_cast<float>(walls.size()));
    }

private:
    static constexpr float kSmear = 0.6f;
    static constexpr float kDamping = 0.45f;

    struct Wall {
        StereoFrame Reflect(StereoFrame input) {
            // Averaging with the previous frame dulls the sound on each trip, so high frequencies
            // die sooner than low ones.
            damped = line.Oldest() * (1 - kDamping) + damped * kDamping;
            line.Push(input + damped * feedback);
            return damped * side;
        }

        DelayLine line;
        float feedback;
        StereoFrame side;
        StereoFrame damped;
    };

    std::vector<Wall> walls;
    DelayLine smears[3] = {DelayLine(601), DelayLine(373), DelayLine(149)};
};

}  // namespace

audio::Track Studio::Record(Recipe recipe, double seconds, float peak, audio::Track::Kind kind) {
    const auto render = [=](audio::Clip& clip) {
        Studio studio(clip, kind == audio::Track::Kind::Loop);
        recipe(studio);
        studio.Master(peak);
    };
    return {.seconds = seconds, .render = render, .kind = kind};
}

void Studio::Play(double at, const Tone& tone) {
    const StereoFrame side = audio::Pan(tone.pan);
    size_t place = FramesIn(at);
    for (const float sample : Render(tone, random.Bits())) {
        if (place >= clip.size() && !loops) return;
        if (place >= clip.size()) place %= clip.size();
        clip[place++] += side * sample;
    }
}

template <class Effect>
void Studio::Apply(Effect effect) {
    // A loop's beginning follows its end, so the effect hears that first.
    if (loops) std::ranges::for_each(std::span(clip).last(std::min(kLongestTail, clip.size())), std::ref(effect));
    // The pass over the loop's end only fills the effect's memory and drops its output; this pass
    // adds it.
    for (StereoFrame& frame : clip) frame += effect(frame);
}

void Studio::Echo(double delay, float feedback) {
    DelayLine line(FramesIn(delay));
    Apply([&](StereoFrame frame) {
        const StereoFrame echo = line.Oldest() * feedback;
        // Both channels enter on the left, and each echo changes sides. With a feedback of 0.5 a
        // sound returns at 0.5 on the left, 0.25 on the right, then 0.125 on the left.
        line.Push({(frame.left + frame.right) / 2 + echo.right, echo.left});
        return echo;
    });
}

void Studio::Reverb(float amount, float seconds) {
    Hall hall(seconds);
    Apply([&](StereoFrame frame) { return hall.Next(frame) * amount; });
}

void Studio::Master(float peak) {
    // A fade would open a gap at a loop's seam. Short clips fade over a quarter of their length:
    // 0.4 seconds give 0.1.
    const size_t fadeOut = loops ? 0 : std::min(kLongestFadeOut, clip.size() / 4);
    for (size_t i = 0; i < fadeOut; ++i) {
        StereoFrame& frame = clip[clip.size() - 1 - i];
        frame = frame * (static_cast<float>(i) / static_cast<float>(fadeOut));
    }

    // Measured after the fade, so that `peak` holds for the finished clip. Starting at the floor
    // keeps a silent clip from dividing by zero.
    float loudest = kFloor.left;
    for (const StereoFrame frame : clip) loudest = std::max({loudest, std::abs(frame.left), std::abs(frame.right)});
    for (StereoFrame& frame : clip) frame = frame * (peak / loudest);
}

}  // namespace vandoria::synth
