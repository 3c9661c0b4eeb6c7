/*
 * Runs an animator frame by frame and compares the value it delivers with one worked out by hand.
 * The fixture binds one channel whose callback stores the latest number in value, and cues append
 * letters to notes, so a test reads both the mix of the clips and the order of events.
 */
#include "platform/engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace vandoria {
namespace {

class AnimatorTest : public EngineTest {
protected:
    Clip Holding(float level, float duration = 1) { return Clip{.duration = duration}.Keys(channel, {{0, level}}); }
    Callback<> Note(char letter) {
        return {&animator, [this, letter] { notes += letter; }};
    }

    // Members are initialised in this order, and each of the next ones needs those before it: the
    // layer and the channel come from the animator, which sits on the object.
    SceneObject& object = CreateObject("Animated");
    Animator& animator = object.Add<Animator>();
    AnimatorLayer& layer = animator.Layer();
    float value = -1;
    const Channel channel = animator.Bind(0, {&animator, [this](float shown) { value = shown; }});
    std::string notes;
};

TEST_F(AnimatorTest, ATriggerWaitsForItsConditionsFadesAcrossAndIsUsedUp) {
    layer.AddState("Idle", {});
    layer.AddState("Kick", Holding(10));
    layer.AddTransition({.to = "Kick", .when = {Condition::Trigger("Go"), Condition::Is("Foot", 1)}, .fade = 0.5f});
    layer.AddTransition({.from = "Kick", .to = "Idle", .exitTime = 1, .fade = 0});

    // Foot is not 1 yet, so the trigger stays pending and the channel shows its default of 0.
    animator.SetTrigger("Go");
    RunFrames(2);
    EXPECT_EQ(value, 0);
    animator.SetInteger("Foot", 1);
    // Half of the 0.5 second fade from 0 to 10 gives 5. At 0.95 seconds Kick is still showing, and
    // at 1.15 it has passed its exit time.
    RunFor(0.25f);
    EXPECT_NEAR(value, 5, 0.01f);
    RunFor(0.7f);
    EXPECT_EQ(value, 10);
    RunFor(0.2f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THROW(layer.AddTransition({.to = "Kcik"}), std::invalid_argument);
}

TEST_F(AnimatorTest, CuesFireOnceALapAndTheExitCallbackAlwaysFollows) {
    layer.AddState("Once", Holding(0).At(0, Note('a')).At(1, Note('z')));
    layer.AddState("Loop", Clip{.duration = 0.5f, .loops = true}.At(0.25f, Note('l'))).onExit = Note('x');
    layer.AddTransition({.to = "Loop", .exitTime = 1});

    // Once takes the first second, which leaves 1.6 for Loop: its cue fires at 0.25, 0.75 and 1.25
    // of that. Deactivation then runs the exit callback and puts the layer back in its first
    // state.
    RunFor(2.6f);
    object.SetActive(false);
    EXPECT_EQ(notes, "azlllx");
    EXPECT_EQ(animator.CurrentState(), "Once");
}

TEST_F(AnimatorTest, BlendsAndLayersMixTheirClips) {
    layer.AddBlend("Move", "speed", {{0, Holding(0)}, {50, Holding(10)}, {100, Holding(30)}});
    animator.Layer(1).AddState("Hold", Holding(100));
    // Speed 75 lies midway between 10 and 30, hence 20, and 400 is held at the last clip. With
    // weight 0.5 the upper layer moves 10 halfway to 100, hence 55.
    const struct {
        float speed, weight, expected;
    } cases[] = {{-5, 0, 0}, {25, 0, 5}, {75, 0, 20}, {400, 0, 30}, {50, 0.5f, 55}, {50, 1, 100}};
    for (const auto& [speed, weight, expected] : cases) {
        animator.SetFloat("speed", speed);
        animator.SetLayerWeight(1, weight);
        RunFrames(1);
        EXPECT_FLOAT_EQ(value, expected) << speed << " " << weight;
    }
}

TEST_F(AnimatorTest, AFinishedTurnIsNotUnwoundByTheFade) {
    const VectorChannel turn = animator.BindRotation(object);
    layer.AddState("Spin", Clip{.duration = 0.1f}.Keys(turn, {{0, {0, 0, 0}}, {0.1f, {0, 360, 0}}}));
    layer.AddState("Idle", {});
    layer.AddTransition({.from = "Spin", .to = "Idle", .exitTime = 1, .fade = 1});
    // The fade is half done here. Blending the angles as numbers would show 180 degrees, with
    // forward z near -1, although a full turn ends where it began.
    RunFor(0.6f);
    EXPECT_GT(object.Forward().z, 0.99f);
}

}  // namespace
}  // namespace vandoria
