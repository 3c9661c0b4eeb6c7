/*
 * Turns a stick, a target or a charge into changes on one footballer, as the base of the controls
 * for players and bots. Steer sets direction, pace and the facing he wants; Turn eases his
 * rotation toward that facing, and Run moves him at a speed scaled by the pace, so Steer goes
 * first in a tick. Kicks leave their numbers on the footballer before they raise their signals.
 */
#include "simulation/control/FootballerControl.h"

#include "simulation/map/Map.h"
#include "simulation/match/Signals.h"

namespace vandoria::sim {
namespace {

constexpr Fixed kStickDeadZone = 0.25_fx;
/// Of the sprint meter in a second, for a stamina of 1.
constexpr Fixed kStaminaDrain = 20;
constexpr Fixed kStaminaGain = 15;
/// A sprint fades over the last third of the meter.
constexpr int kSprintFade = 3;

constexpr Fixed kStumbleSpeed = 2;
constexpr Fixed kActionTime = 0.5_fx;
/// He does not turn to a ball that is less than this beyond where he would carry it.
constexpr Fixed kBallClearance = 0.25_fx;

}  // namespace

void FootballerControl::Steer(const Input& input) {
    const Vector3 stick = Vector3::OnGround(input.Direction());
    self.moveDirection = (Quaternion::Yaw(input.CameraAngle) * stick).XZ().Normalized();

    if (input.MovementState > kRunPace) {
        ApproachPace(Sprint());
    } else {
        // The meter refills only here: a stick held in the sprint range on an empty meter gives a
        // plain run and no recovery.
        StaminaRecovery();
        ApproachPace(input.MovementState > kStickDeadZone ? kRunPace : 0);
    }

    // The flag is the one from the tick before, as both controls set it again after they have
    // steered.
    if (self.shouldFocusBall) {
        WatchBall();
    } else if (self.moveDirection != Vector2{}) {
        self.targetDirection = Quaternion::LookRotation(self.moveDirection);
    }
}

// A full meter is 1. With a Stamina of 40 it drains by 20 / 40 = 0.5 a second and lasts two
// seconds. With a sixth left the blend is 0.5, a pace of 0.875.
Fixed FootballerControl::Sprint() {
    if (self.runCooldown <= 0) return kRunPace;
    self.runCooldown -= tick.dt * kStaminaDrain / self.Stamina;
    return Lerp(kRunPace, 1, self.runCooldown * kSprintFade);
}

void FootballerControl::StaminaRecovery() {
    self.runCooldown = self.runCooldown >= 1 ? 1 : self.runCooldown + tick.dt * kStaminaGain / self.Stamina;
}

// Closes a share of the gap, not a fixed step. At 60 ticks a second and a Speed of 40 the share is
// two thirds, so from rest toward 0.75 he reaches 0.5, then about 0.67.
void FootballerControl::ApproachPace(Fixed target) {
    self.movementState = Lerp(self.movementState, target, tick.dt * self.Speed);
}

void FootballerControl::WatchBall() {
    if (IsClearOfBall()) self.targetDirection = Quaternion::LookRotation(ToBall());
}

bool FootballerControl::IsClearOfBall() const {
    return GroundDistance(self.position, ball.position) > tick.config.minDistPossession + kBallClearance;
}

void FootballerControl::Turn(int agility) {
    self.rotation = Slerp(self.rotation, self.targetDirection, tick.Rating(Fixed(self.Dribling) * agility) * tick.dt);
}

void FootballerControl::MeasureLook(Vector2 movement) {
    self.angleLook = -SignedAngle(self.Forward().XZ(), movement);
}

// The wished facing changes too, or the next Turn would swing him back.
void FootballerControl::Face(Vector2 direction) {
    self.rotation = self.targetDirection = Quaternion::LookRotation(direction);
}

void FootballerControl::FaceGoalLine(Fixed x) {
    Face(Vector2{x, arena::kHalfLength * side.Forward().z} - self.position.XZ());
}

void FootballerControl::Run(int speedFactor, lockstep::CharacterListener* listener) {
    Fixed speed = tick.Rating(self.Speed) * speedFactor;
    if (self.HasBall) speed = speed * tick.config.speedPossesMultiplier;
    self.controller.maxSpeed = speed * self.movementState * tick.config.speedOverall;
    Move(self.moveDirection, listener);
}

void FootballerControl::Stumble(lockstep::CharacterListener* listener) {
    self.controller.maxSpeed = kStumbleSpeed;
    Move(self.Forward().XZ(), listener);
}

void FootballerControl::Move(Vector2 direction, lockstep::CharacterListener* listener) {
    const auto moveThrough = [&](lockstep::Scene scene) {
        MoveCharacter(self.position, self.controller, {scene, arena::kFootballerRadius, direction, tick.dt, listener});
    };
    listener ? moveThrough(AllColliders(tick.frame)) : moveThrough(StaticColliders());
}

void FootballerControl::WindUp(Fixed divisor, Fixed pitch) {
    tick.Raise(EventStartShoot{{self.entity}});
    self.currentShootStats = {pitch, Clamp(self.Shooting / divisor, tick.config.unitStat, tick.config.maxStat)};
}

// The cap is tested before the step, so the pitch can end up to one step above it: at 20 a second
// and 60 ticks, a third of a degree.
void FootballerControl::RaisePitch(Fixed& pitch, Fixed rate, Fixed cap) {
    if (pitch < cap) pitch += tick.dt * rate;
}

void FootballerControl::FollowThrough() {
    tick.Raise(EventEndShoot{{self.entity}, ball.position.y - self.position.y, ball.hotValue});
    self.cooldownState = kActionTime;
    self.pstate = PlayerState::Shooting;
}

void FootballerControl::Shoot() {
    FollowThrough();
    signals::OnShoot(tick, self);
}

void FootballerControl::PassTo(Vector3 target, Fixed pitch) {
    self.rotation = Quaternion::LookRotation(target - self.position);
    self.currentPassStats = {pitch, target};
    tick.Raise(EventEndShoot{{self.entity}});
    signals::OnPass(tick, self);
}

bool FootballerControl::Slide(const Input& input) {
    if (self.pstate != PlayerState::Normal || !input.Pass.WasPressed()) return false;
    if (input.EncodedDirection == 0) {
        self.shouldFocusBall = true;
        WatchBall();
    }
    return true;
}

void FootballerControl::StartSlide() {
    self.moveDirection = self.Forward().XZ();
    tick.Raise(EventSlide{{self.entity}});
    self.cooldownState = kActionTime;
    self.pstate = PlayerState::Tackling;
}

}  // namespace vandoria::sim
