/*
 * Listens to the game's sounds by measuring them. One test renders each track alone and checks its
 * peak, its loudness and its ends. Another plays events through a mixer and compares loudness as
 * their parameters change. The last replaces the instrument with a recorder, to check how written
 * notes turn into times and pitches.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <gtest/gtest.h>

#include "platform/audio/Mixer.h"
#include "scenes/sounds/GameSoundBank.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/sounds/synth/Score.h"

namespace vandoria {
namespace {

using namespace audio;

float Size(StereoFrame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float Peak(std::span<const StereoFrame> clip) {
    // Frames are compared by Size, so the loudest one counts whichever channel it is in. The clip
    // must not be empty.
    return Size(std::ranges::max(clip, {}, Size));
}

double Loudness(std::span<const StereoFrame> clip) {
    double energy = 0;
    // The root mean square of the left channel alone: a steady 0.5 gives 0.5. The clip needs at
    // least one frame.
    for (const StereoFrame frame : clip) energy += frame.left * frame.left;
    return std::sqrt(energy / static_cast<double>(clip.size()));
}

/// How sharply the wave bends at a frame, the clip being taken as a ring.
float Kink(const Clip& clip, size_t at) {
    const auto frame = [&](size_t index) { return clip[index % clip.size()]; };
    // The second difference: 0 on a straight slope such as 1, 2, 3, but 1 for a step such as 0, 0,
    // 1. The index must be at least 1, since at - 1 is unsigned.
    return Size(frame(at - 1) + frame(at) * -2 + frame(at + 1));
}

void ExpectSeamless(const Clip& loop) {
    float sharpestBefore = 0;
    // Starts at 2, because the last frame's own bend already reaches over the seam to frame 0. The
    // loop must have at least 200 frames.
    for (size_t back = 2; back < 200; ++back) sharpestBefore = std::max(sharpestBefore, Kink(loop, loop.size() - back));
    // The seam is measured against the wave's own bends, as a bright sound bends sharply
    // everywhere. The small constant leaves room for loops that end almost flat.
    EXPECT_LE(Kink(loop, loop.size() - 1), 1.5f * sharpestBefore + 0.001f);
}

TEST(GameSoundBankTest, NoTrackClipsClicksOrIsSilent) {
    for (const SoundEvent& event : GameSoundBank().events) {
        SCOPED_TRACE(event.path);
        for (const Track& track : event.tracks) {
            Clip clip(FramesIn(track.seconds));
            track.render(clip);
            EXPECT_LT(Peak(clip), 0.8f);
            EXPECT_GT(Loudness(clip), 0.005);
            if (track.kind == Track::Kind::Loop) {
                ExpectSeamless(clip);
            } else {
                // A sound that plays once has to start and end near zero, or the jump would be
                // heard as a click. Loops are judged at their seam instead.
                EXPECT_LT(Peak(std::span(clip).first(2)), 0.005f);
                EXPECT_LT(Peak(std::span(clip).last(FramesIn(0.002))), 0.002f);
            }
        }
    }
}

TEST(GameSoundBankTest, TheMatchAnswersItsParameters) {
    Mixer mixer(GameSoundBank());
    // Loading is finished first, so that no measurement depends on how far it has got.
    mixer.FinishLoading();
    const auto listen = [&](const char* path, const char* parameter, float value, double from, double to) {
        const EventInstance instance = mixer.PlayOneShot(path);
        instance.SetParameter(parameter, value);
        mixer.Advance(from);
        Clip mix(FramesIn(to - from));
        mixer.Mix(mix);
        instance.Stop(StopMode::Immediate);
        // Lets the stopped sound die away, so that the next measurement holds only its own event.
        mixer.Advance(0.1);
        EXPECT_LT(Peak(mix), 0.8f) << path;
        return Loudness(mix);
    };

    double before = 0;
    for (const float step : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        const double loudness = listen(Sounds::kMatchMusic, "mx_progression", step, 0, 8);
        // Each step must be at least a hundredth louder than the one before; the first only has to
        // be heard.
        EXPECT_GT(loudness, before * 1.01) << "step " << step;
        before = loudness;
    }
    EXPECT_GT(listen(Sounds::kCrowd, "goal_scored", 1, 1, 2), 3 * listen(Sounds::kCrowd, "goal_scored", 0, 1, 2));
    EXPECT_GT(listen(Sounds::kWhistle, "game_status", 1, 1, 2), 0.02);
    EXPECT_EQ(listen(Sounds::kWhistle, "game_status", 0, 1, 2), 0);
}

TEST(ScoreTest, ReadsNotesTiesAndChords) {
    // Static, so that the lambdas can reach it without capturing anything. It outlives the test,
    // hence the clear before rendering.
    static std::vector<std::tuple<double, long, float>> played;
    const auto recipe = [](synth::Studio& studio) {
        const auto note = [](synth::Studio&, const synth::Note& note) {
            played.emplace_back(note.at, std::lround(note.hz), note.seconds);
        };
        // Each sign takes a second, except the bar line. The dash holds A4 for two, the dot rests
        // at 2, and the plus sounds both notes at 3.
        synth::Score{studio, 1}.Melody(note, 1, "A4 - | . Bb3+F#5");
        // Starts at 10. The x plays the whole chord with its notes from G3 upwards, so C major has
        // its G at 196. The 5 plays the fifth above the root alone, so that G is 392.
        synth::Score{studio, 1, 10}.Accompany(note, 1, "Am C", "G3", "x 5");
    };
    // One frame is enough: rendering runs the recipe, and only the recorded notes matter.
    Clip clip(1);
    played.clear();
    synth::Studio::Record(recipe, 0, 1).render(clip);
    EXPECT_EQ(played, (decltype(played){{0, 440, 2},
                                        {3, 233, 1},
                                        {3, 740, 1},
                                        {10, 220, 1},
                                        {10, 262, 1},
                                        {10, 330, 1},
                                        {11, 330, 1},
                                        {12, 262, 1},
                                        {12, 330, 1},
                                        {12, 196, 1},
                                        {13, 392, 1}}));
}

}  // namespace
}  // namespace vandoria
