/*
 * Steps particle effects and a camera rig through simulated time and checks counts and positions
 * against simple arithmetic.
 */
#include "platform/engine/cameras/FollowRig.h"
#include "platform/engine/effects/ParticleEffect.h"
#include "support/EngineTest.h"

namespace vandoria {
namespace {

using Effects = EngineTest;

TEST_F(Effects, AnEffectPlaysThoseBelowItAndItsParticlesOutliveAStop) {
    SceneObject& object = CreateObject("Fire");
    auto& flames = object.Add<ParticleEffect>(ParticleSettings{.rate = 61, .loops = true, .lifetime = {1}});
    auto& sparks = object.AddChild("Sparks").Add<ParticleEffect>(ParticleSettings{.burst = 7, .lifetime = {1}});
    flames.Play();
    RunFor(0.5f);
    EXPECT_TRUE(flames.IsPlaying());
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(sparks.ParticleCount(), 7u);

    // Half a second at 61 a second makes 30.5, so 30 particles exist. Stop ends the emission only:
    // the oldest are at most 0.75 seconds old at the next check, and a second later all are past
    // their lifetime.
    flames.Stop();
    RunFor(0.25f);
    EXPECT_EQ(flames.ParticleCount(), 30u);
    RunFor(1);
    EXPECT_EQ(flames.ParticleCount() + sparks.ParticleCount(), 0u);
}

TEST_F(Effects, ARigFollowsWithinItsReachAndTurnsWithItsParent) {
    SceneObject& turntable = CreateObject("Rig");
    turntable.localRotation = Euler({0, 180, 0});
    SceneObject& camera = turntable.AddChild("Camera");
    FollowRig& rig = camera.Add<FollowRig>();
    rig.target = CreateObject("Ball");
    rig.reach = {4, 0, 0};
    rig.offset = {0, 0, -10};
    RunFrames(1);

    // The reach limits 9 to 4, and the parent's half turn carries the offset from z -10 to 10. The
    // rig eases towards that place, so after one frame it has barely moved.
    rig.target->localPosition.x = 9;
    RunFrames(1);
    EXPECT_LT(camera.Position().x, 1);
    RunFor(3);
    EXPECT_LT(glm::distance(camera.Position(), Vec3(4, 0, 10)), 0.01f);
    EXPECT_LT(camera.Forward().z, -0.99f);
}

}  // namespace
}  // namespace vandoria
