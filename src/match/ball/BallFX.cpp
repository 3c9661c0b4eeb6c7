/*
 * Stops the trail once the ball of the verified frame is slow, and draws an aim as an arrow with a
 * line leading to it. UpdateShotTrajectory places, colours and shows both, and they stay until
 * DisableShootTraj hides them.
 */
#include "match/ball/BallFX.h"

#include "match/runner/MatchRunner.h"
#include "platform/base/Log.h"

namespace vandoria {
namespace {

constexpr float kSlowestWithTrail = 1.5f;
constexpr float kFullPower = 0.75f;
constexpr float kGapBeforeArrow = 0.1f;

}  // namespace

void BallFX::OnFirstFrame() {
    // Detached from the ball, so that its movement and turning do not carry the aim along.
    if (arrow) arrow->Object().SetParent(nullptr);
    if (lineArrow) lineArrow->Object().SetParent(nullptr);
}

void BallFX::Update() {
    const sim::Frame* const frame = MatchRunner::VerifiedFrame();
    if (frame && frame->ball.GroundSpeed().ToFloat() < kSlowestWithTrail) trailShoot->emitting = false;
}

void BallFX::UpdateShotTrajectory(Vec3 forward, float power, Vec3 position) {
    Log::Info("power is {}", power);
    Vec3 tip = position + forward * power * lenghtTraj;
    // The tip takes this object's height, whatever slope `forward` has.
    tip.y = Object().Position().y;
    arrow->Object().SetPosition(tip);
    arrow->Object().SetRotation(LookRotation(tip - position));
    lineArrow->points = {position, tip - forward * kGapBeforeArrow};
    // Power 0.375 is half of full power and gives the colour halfway between `weak` and `strong`.
    arrow->materials.at(0).colour = lineArrow->material.colour = Lerp(weak, strong, power / kFullPower);
    ShowAim(true);
}

void BallFX::DisableShootTraj() {
    ShowAim(false);
}

void BallFX::ShowAim(bool shown) {
    arrow->SetEnabled(shown);
    lineArrow->SetEnabled(shown);
}

}  // namespace vandoria
