/*
 * Checks how tasks and tweens advance with the frames, how they end, and who is told. The
 * fixture's Worker counts in steps and lets tweens drive value, so the tests compare two plain
 * numbers at chosen moments.
 */
#include "platform/engine/time/Tween.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace vandoria {
namespace {

struct Worker : Component {
    Task Step() {
        // The condition holds at once, so what is measured is the frame that a wait costs even
        // then.
        co_await Until([] { return true; });
        ++steps;
    }

    Task StepTwiceThenFail() {
        co_await Step();
        co_await Step();
        throw std::runtime_error("tired");
    }

    Task HideAndStep() {
        // The task switches off its own object while it runs, so it is stopped at the wait that
        // follows.
        Object().SetActive(false);
        co_await Step();
    }

    int steps = 0;
    float value = 0;
};

struct TimeTest : EngineTest {
    Worker& worker = CreateObject("worker").Add<Worker>();
};

TEST_F(TimeTest, EachWaitTakesAFrameAndAnExceptionEndsOnlyTheTask) {
    const LogCapture log;
    const TaskHandle task = worker.Run(worker.StepTwiceThenFail());
    // Run goes as far as the first wait, hence 0. Two frames finish the two steps, the second also
    // raises the exception, and the last 2 shows that nothing runs on.
    for (const int expected : {0, 1, 2, 2}) {
        EXPECT_EQ(worker.steps, expected);
        RunFrames(1);
    }
    EXPECT_FALSE(task.IsRunning());
    EXPECT_TRUE(log.Has("tired"));
}

TEST_F(TimeTest, DeactivationStopsTasksButNotTweens) {
    TweenTo(worker, worker.value, 1, 0.5f);
    worker.Run(worker.HideAndStep());
    RunFor(0.6f);
    // Activating the object again does not revive the stopped task, while the tween had reached
    // its end in the meantime.
    worker.Object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(worker.steps, 0);
    EXPECT_EQ(worker.value, 1);
}

TEST_F(TimeTest, ASequencePlaysItsPartsInTurnAndLoops) {
    Sequence sequence(worker);
    sequence.Append(TweenTo(worker, worker.value, 10, 1).SetEase(Ease::Linear))
        .AppendCallback({&worker, [this] { ++worker.steps; }})
        .AppendInterval(1)
        .Append(TweenTo(worker, worker.value, 0, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    // Samples lie in the middle of each second: rising, holding, falling, and the same again in
    // the second loop. The final 0 is read at 6.5 seconds, after the end at 6.
    RunFor(0.5f);
    for (const float expected : {5, 10, 5, 5, 10, 5, 0}) {
        EXPECT_NEAR(worker.value, expected, 0.01f);
        RunFor(1);
    }
    EXPECT_EQ(worker.steps, 2);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TimeTest, OnlyATweenThatReachesItsEndCompletes) {
    const Callback<> count(&worker, [this] { ++worker.steps; });
    // Killed before its end, this tween must not count, so the single step comes from the punch
    // below.
    TweenTo(worker, worker.value, 1, 1).OnComplete(count).Kill();
    PunchScale(worker.Object(), Vec3(1), 0.25f).SetDelay(0.1f).OnComplete(count);
    RunFor(0.15f);
    EXPECT_GT(worker.Object().localScale.x, 1.5f);
    RunFor(1);
    EXPECT_EQ(worker.Object().localScale, Vec3(1));
    EXPECT_EQ(worker.steps, 1);
}

}  // namespace
}  // namespace vandoria
