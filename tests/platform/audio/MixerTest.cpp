/*
 * Checks a mixer by the numbers it puts out: tracks of constant level make an expected sample a
 * plain sum of products. The fixture builds a bank with a one-second positional shot and a looping
 * piece of three layers, and gives each test a fresh mixer over it. Tests act on instances,
 * volumes, streams and taps, then pull sound through Listen, which also records the steepest step
 * between neighbouring frames. Some move time with Advance instead, without asking for a mix, and
 * the last lets an AudioOutput drive the mixer.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "support/LogCapture.h"

namespace vandoria::audio {
namespace {

using Kind = Track::Kind;

// Long enough that even all three layers of the loop rising together, 0.7 over 200 frames, climb
// only 0.0035 a frame, below the 0.005 that NoChangeClicks allows.
constexpr int kRiseFrames = 200;

class MixerTest : public testing::Test {
protected:
    /// A constant level after a short rise, so that every change in the mix is the mixer's doing.
    Track Level(float level, Kind kind, std::string parameter = {}, float threshold = 1) {
        const auto render = [this, level](Clip& clip) {
            ++renders;
            std::ranges::fill(clip, StereoFrame{level, level});
            for (int i = 0; i < kRiseFrames; ++i) clip[i] = clip[i] * (static_cast<float>(i) / kRiseFrames);
        };
        return {1, render, kind, std::move(parameter), threshold};
    }

    // The loop sounds at 0.2 alone, at 0.3 with the "step" layer open, and at 0.7 while the "goal"
    // cue plays on top.
    SoundBank Bank() {
        return {.buses = {{"bus:/Music", 1, {"vca:/All", "vca:/Music"}}, {"bus:/Effects", 1, {"vca:/All"}}},
                .events = {{.path = "shot",
                            .bus = "bus:/Effects",
                            .tracks = {Level(0.1f, Kind::Once)},
                            .positional = true,
                            .maxInstances = 2},
                           {.path = "loop",
                            .bus = "bus:/Music",
                            .tracks = {Level(0.2f, Kind::Loop), Level(0.1f, Kind::Loop, "step", 2),
                                       Level(0.4f, Kind::Cue, "goal")},
                            .fadeOutSeconds = 0.5f}}};
    }

    /// Mixes on, notes the steepest step, and returns the last frame.
    StereoFrame Listen(double seconds) {
        // Comes before the mix so that the level read does not depend on how far rendering has
        // got.
        mixer->FinishLoading();
        Clip mix(FramesIn(seconds));
        mixer->Mix(mix);
        for (const StereoFrame frame : mix) {
            // The last frame is kept between calls, so a jump at the seam of two mixes counts too.
            steepest = std::max(steepest, std::abs(frame.left - last.left));
            last = frame;
        }
        return last;
    }

    // Has no time limit: something else, such as an open AudioOutput, must be moving the mixer on,
    // or this does not return.
    void WaitUntilGone(const EventInstance& instance) {
        while (instance.IsValid()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Stands before the mixer because the render functions count here: it must exist before they
    // are handed over and outlive the mixer that calls them.
    std::atomic<int> renders = 0;
    std::unique_ptr<Mixer> mixer = std::make_unique<Mixer>(Bank());
    StereoFrame last;
    float steepest = 0;
};

TEST_F(MixerTest, AReleasedInstanceCanStillBeStoppedAndGoesAfterItsFade) {
    const EventInstance music = mixer->CreateInstance("loop");
    EXPECT_EQ(music.State(), PlaybackState::Stopped);
    music.Start();
    EXPECT_EQ(music.State(), PlaybackState::Starting);
    music.Release();
    EXPECT_FLOAT_EQ(Listen(2.5).left, 0.2f);
    EXPECT_EQ(music.State(), PlaybackState::Playing);

    // The fade lasts 0.5 s, so after 0.25 s half of 0.2 is left, and after 0.55 s the released
    // instance is gone.
    music.Stop();
    EXPECT_NEAR(Listen(0.25).left, 0.1f, 0.001f);
    EXPECT_EQ(music.State(), PlaybackState::Stopping);
    EXPECT_EQ(Listen(0.3).left, 0);
    EXPECT_FALSE(music.IsValid());
}

TEST_F(MixerTest, HandlesThatNameNothingAreHarmless) {
    const EventInstance stoppedAtOnce = mixer->PlayOneShot("loop");
    stoppedAtOnce.Stop();
    stoppedAtOnce.Start();
    EXPECT_EQ(Listen(0.1).left, 0);

    const EventInstance unknown = mixer->PlayOneShot("event:/Nothing");
    const EventInstance orphan = mixer->PlayOneShot("loop");
    const Attachment tap = mixer->AddTap([](auto) {});
    // The instances and the tap's attachment outlive the mixer from here on, so using or
    // destroying them must not reach into it.
    mixer.reset();
    for (const EventInstance& instance : {stoppedAtOnce, unknown, orphan}) {
        instance.SetParameter("step", 2);
        instance.Start();
        EXPECT_FALSE(instance.IsValid());
    }
}

TEST_F(MixerTest, ParametersOpenLayersAndCallCuesAgain) {
    const EventInstance music = mixer->PlayOneShot("loop");
    music.SetParameter("step", 1);
    EXPECT_FLOAT_EQ(Listen(0.5).left, 0.2f);
    music.SetParameter("step", 3);
    EXPECT_FLOAT_EQ(Listen(0.5).left, 0.3f);

    // Going from 0 to 1 calls the one-second cue, heard after 0.9 s as 0.3 + 0.4. Setting 1 again
    // is no new call: 1.1 s after the first, only 0.3 is left.
    for (int goal = 0; goal < 2; ++goal) {
        music.SetParameter("goal", 0);
        music.SetParameter("goal", 1);
        EXPECT_FLOAT_EQ(Listen(0.9).left, 0.7f);
        music.SetParameter("goal", 1);
        EXPECT_FLOAT_EQ(Listen(0.2).left, 0.3f);
    }
}

TEST_F(MixerTest, NoChangeClicks) {
    const EventInstance music = mixer->PlayOneShot("loop");
    music.SetParameter("goal", 1);
    Listen(0.1);
    // Leaves the start out of the measurement. The changes take 0.35 s in all, too short for the
    // one-second clip to wrap round, which would itself be a jump from full level to the foot of
    // the rise.
    steepest = 0;
    const std::function<void()> changes[] = {
        [&] { music.SetParameter("goal", 0); },   [&] { music.Start(); },
        [&] { music.SetParameter("step", 2); },   [&] { mixer->SetVolume("vca:/All", 0.1f); },
        [&] { mixer->SetVolume("vca:/All", 1); }, [&] { mixer->SetVolume(kMasterBus, 0.5f); },
        [&] { music.Stop(StopMode::Immediate); }};
    for (const auto& change : changes) {
        change();
        Listen(0.05);
    }
    EXPECT_EQ(last.left, 0);
    EXPECT_LT(steepest, 0.005f);
}

TEST_F(MixerTest, ControlsScaleTheirBusesAndStreamsPassThemBy) {
    mixer->PlayOneShot("loop");
    mixer->PlayOneShot("shot");
    // The loop gives 0.2 * 0.5 * 0.1 = 0.01 and the shot 0.1 * 0.1 = 0.01, together 0.02. The
    // stream then adds 0.25 * 1.2 = 0.3, untouched by either control.
    mixer->SetVolume("vca:/Music", 0.5f);
    mixer->SetVolume("vca:/All", 0.1f);
    EXPECT_EQ(mixer->Volume("vca:/Music"), 0.5f);
    EXPECT_FLOAT_EQ(Listen(0.1).left, 0.02f);

    Attachment stream = mixer->PlayStream([](std::span<float> block) { std::ranges::fill(block, 0.25f); }, 1.2f);
    EXPECT_FLOAT_EQ(Listen(0.1).right, 0.32f);
    stream.reset();
    EXPECT_FLOAT_EQ(Listen(0.1).right, 0.02f);
}

TEST_F(MixerTest, ASoundComesFromItsSideAndTheOldestMakesRoom) {
    mixer->SetListener({0, 0, 0}, {0, 0, -1});
    const EventInstance oldest = mixer->PlayOneShot("shot", {0, 0, 5});
    const StereoFrame heard = Listen(0.1);
    EXPECT_GT(heard.left, 2 * heard.right);

    // With two instances allowed, the third shot pushes out the first. The two that remain have no
    // position and add up to 0.2.
    mixer->PlayOneShot("shot");
    mixer->PlayOneShot("shot");
    EXPECT_FLOAT_EQ(Listen(0.2).left, 0.2f);
    EXPECT_FALSE(oldest.IsValid());
}

TEST_F(MixerTest, TheTapSeesAMixThatNeverLeavesFullScale) {
    float sample = 1;
    const Attachment stream = mixer->PlayStream([&](std::span<float> block) { std::ranges::fill(block, sample); }, 8);
    Clip tapped;
    const Attachment tap = mixer->AddTap([&](auto block) { tapped.insert(tapped.end(), block.begin(), block.end()); });
    // The last value is an ordinary one: 0.01 * 8 = 0.08 must come through, so no NaN or infinity
    // may linger in the mixer's state.
    for (const float next : {1.0f, NAN, -INFINITY, -1e30f, 0.01f}) {
        sample = next;
        mixer->Advance(1);
    }
    ASSERT_EQ(tapped.size(), FramesIn(5));
    // A NaN fails this comparison as well, so the check covers more than loudness.
    EXPECT_TRUE(std::ranges::all_of(tapped, [](StereoFrame frame) { return std::abs(frame.left) < 1; }));
    EXPECT_NEAR(tapped.back().left, 0.08f, 0.001f);
}

TEST_F(MixerTest, UnheardTimeRendersNothingButKeepsTime) {
    size_t drained = 0;
    const Attachment stream = mixer->PlayStream([&](std::span<float> block) { drained += block.size(); });
    const EventInstance shot = mixer->PlayOneShot("shot");
    // The shot lasts one second: it still plays at 69/70 s and is gone at 71/70 s, though its clip
    // was not rendered.
    for (int frame = 0; frame < 69; ++frame) mixer->Advance(1.0 / 70);
    EXPECT_EQ(shot.State(), PlaybackState::Playing);
    mixer->Advance(2.0 / 70);
    EXPECT_FALSE(shot.IsValid());
    // A stream is drained one sample per frame even when unheard, and the rounding of all the
    // calls together may come to one sample at most.
    EXPECT_NEAR(drained, 71.0 / 70 * kSampleRate, 1);
    EXPECT_EQ(renders, 0);
}

TEST_F(MixerTest, PlaysWithASoundCardAndWithout) {
    // The run without a card must come first, because renders is not set back between the two.
    for (const bool hasCard : {false, true}) {
        setenv("SDL_AUDIODRIVER", hasCard ? "dummy" : "absent", 1);
        const LogCapture log;
        const auto output = AudioOutput::Open(*mixer);
        WaitUntilGone(mixer->PlayOneShot("shot"));
        EXPECT_EQ(log.Has("No sound card"), !hasCard);
        EXPECT_EQ(renders > 0, hasCard);
    }
}

}  // namespace
}  // namespace vandoria::audio
