/*
 * Runs the footballer that a side's input drives, for one tick. His state picks the path: a slide
 * continues without reading input, a kick or a knock-down counts down its cooldown, and otherwise
 * stick, shot, pass and slide are read in that order before he turns and moves. The move reports
 * back what he touches, which can end his slide or stun somebody, so his state may change in the
 * middle of Run.
 */
#include "simulation/control/SelectedControl.h"

#include "simulation/ball/BallSystem.h"
#include "simulation/map/Map.h"
#include "simulation/match/Signals.h"

namespace vandoria::sim {
namespace {

constexpr int kAgility = 5;

constexpr int kSlideSpeedFactor = 2;
/// A slide's budget runs down at these rates, eased by the tackling stat as a percentage.
constexpr Fixed kSlideDrag = 10;
constexpr Fixed kSlideDragWithBall = 20;
constexpr int kPerfectTackling = 100;
constexpr Fixed kLeastSlideDrag = 0.01_fx;

constexpr Fixed kWindUpDivisor = 4;
constexpr Fixed kChargeRate = 50;
constexpr Fixed kFirstTimePitch = 5;
constexpr Fixed kAimDeadZone = 0.25_fx;

constexpr Fixed kLowestPassPitch = 10;
constexpr Fixed kHighestPassPitch = 45;
constexpr Fixed kPassPitchRate = 40;
/// How far ahead of a running receiver a pass is played.
constexpr Fixed kPassLead = 2;

}  // namespace

void SelectedControl::Update() {
    self.CanTakeBall() ? PlayerMovement() : Recover();
}

// A kicker stands still until the cooldown ends, as only a knock-down reaches Stumble. The tick
// that restores Normal does not read the input either; buttons work from the next one.
void SelectedControl::Recover() {
    if (self.cooldownState <= 0) {
        self.pstate = PlayerState::Normal;
        return;
    }
    self.cooldownState -= tick.dt;
    if (!self.IsKnockedDown()) return;
    self.movementState = 1;
    Stumble(this);
}

void SelectedControl::PlayerMovement() {
    if (self.pstate == PlayerState::Tackling) {
        ContinueSlide();
        return Run(kSlideSpeedFactor, this);
    }
    HandleInput(tick.InputOf(side));
    self.shouldFocusBall = !self.HasBall && self.canShoot;
    Turn(kAgility);
    self.angleLook = 0;
    if (self.shouldFocusBall) MeasureLook(self.controller.velocity.XZ());
    Run(1, this);
}

void SelectedControl::ContinueSlide() {
    if (self.cooldownState <= 0) {
        self.movementState = 0;
        return EndSlide();
    }
    self.moveDirection = self.Forward().XZ();
    self.movementState = 1;
    // With a Tackling of 40 the ease is 0.6, so the 0.5 that StartSlide put in cooldownState goes
    // at 6 a second and lasts a twelfth of a second. At 100 the ease would be 0 and the budget
    // would not run down, hence the floor: 0.1 a second, or five seconds.
    const Fixed ease = self.Tackling < kPerfectTackling ? 1 - Fixed(self.Tackling) / kPerfectTackling : kLeastSlideDrag;
    self.cooldownState -= (self.HasBall ? kSlideDragWithBall : kSlideDrag) * ease * tick.dt;
}

void SelectedControl::EndSlide() {
    self.pstate = PlayerState::Normal;
    self.moveDirection = {};
}

void SelectedControl::HandleInput(const Input& input) {
    Steer(input);
    self.isShooting = ShootInput(input);
    self.isPassing = PassInput(input);
    // Pass is also the slide button: with the ball in reach the press is a pass, and only out of
    // reach does it become a slide.
    if (!self.HasBall && !self.isShooting && !self.isPassing && Slide(input)) StartSlide();
}

bool SelectedControl::ShootInput(const Input& input) {
    if (self.pstate != PlayerState::Normal || !self.canShoot) return false;
    if (input.Shoot.WasReleased()) {
        const bool aimsStraight = Abs(input.Direction().y) <= kAimDeadZone;
        if (!self.HasBall) FaceGoalLine(aimsStraight ? self.position.x : CornerAimedAt(input));
        Shoot();
    } else if (input.Shoot.WasPressed() && self.HasBall) {
        WindUp(kWindUpDivisor, kLowestShotPitch);
    } else if (input.Shoot.WasPressed()) {
        self.currentShootStats = {kFirstTimePitch, FullPower()};
        FaceGoalLine(CornerAimedAt(input));
        Shoot();
    } else if (input.Shoot.IsDown()) {
        ChargeShot();
    } else {
        return false;
    }
    return true;
}

Fixed SelectedControl::FullPower() const {
    return Lerp(self.Shooting, tick.config.maxStat, Fixed(ball.hotValue) / BallSystem::kHottestPass);
}

/// Each player's camera is on his own touchline, so pushing the stick up aims at the far post for both.
Fixed SelectedControl::CornerAimedAt(const Input& input) const {
    // A stick pushed fully up gives x = -1.75 for the home side; the away side's half turn flips
    // that to 1.75.
    return kAimHalfWidth * (side.rotation * Vector3::OnGround(input.Direction() * -1)).z;
}

void SelectedControl::ChargeShot() {
    if (!self.HasBall) {
        self.moveDirection = ToBall();
        self.movementState = 1;
    }
    ShootStats& shot = self.currentShootStats;
    // At 60 ticks a second five sixths of the gap closes each tick: 10, 35, 39.2 toward 40. What a
    // longer hold changes is mainly the pitch, which takes 1.65 seconds from 2 to 35.
    shot.power = Lerp(shot.power, FullPower(), tick.dt * kChargeRate);
    RaisePitch(shot.pitch, kShotPitchRate, kHighestShotPitch);
}

bool SelectedControl::PassInput(const Input& input) {
    if (self.pstate != PlayerState::Normal || !self.canShoot) return false;
    if (input.Pass.WasReleased()) {
        ReleasePass();
    } else if (input.Pass.WasPressed()) {
        tick.Raise(EventStartShoot{{self.entity}});
        self.currentPassStats.pitch = kLowestPassPitch;
    } else if (input.Pass.IsDown()) {
        RaisePitch(self.currentPassStats.pitch, kPassPitchRate, kHighestPassPitch);
    } else {
        return false;
    }
    return true;
}

void SelectedControl::ReleasePass() {
    const Footballer& receiver = ChooseReceiver();
    self.currentPassStats.position = receiver.position + receiver.controller.velocity.Normalized() * kPassLead;
    self.moveDirection = GroundDirection(self.position, self.currentPassStats.position);
    Face(self.moveDirection);
    self.targetPosition = self.position.XZ();
    FollowThrough();
    signals::OnPass(tick, self);
}

const Footballer& SelectedControl::ChooseReceiver() {
    const Footballer* target = tick.frame.FindFootballer(side.playertopass);
    // If the side has no receiver, or he is it himself, the first outfield mate takes the role and
    // is recorded on both the ball and the side. With no such mate he is returned himself, so the
    // caller gets a footballer in any case.
    if (target && target != &self) return *target;
    for (const EntityRef member : side.teamMembers) {
        const Footballer& mate = *tick.frame.FindFootballer(member);
        if (&mate == &self || mate.IsKeeper()) continue;
        ball.PassageTarget = side.playertopass = member;
        return mate;
    }
    return self;
}

bool SelectedControl::OnCharacterCollision(const lockstep::Collider& solid) {
    if (!solid.IsStatic()) return solid.userTag != kBallTag || !self.HasBall;
    // The ground is excepted because he slides on it; a touch of it would otherwise end the slide.
    if (solid.tag != kGroundTag && self.pstate == PlayerState::Tackling) EndSlide();
    if (solid.tag == kBarrierTag) signals::WallCollision(tick, side);
    return true;
}

void SelectedControl::OnCharacterTrigger(const lockstep::Collider& trigger) {
    // The scene holds his own touch zone as well, and zones that belong to no footballer, such as
    // the goals.
    Footballer* other = tick.frame.FindFootballer(trigger.entity);
    if (!other || other == &self) return;
    if (self.pstate == PlayerState::Tackling) {
        signals::Stun(tick, *other, PlayerState::Tackling);
    } else if (other->pstate == PlayerState::Tackling) {
        signals::Stun(tick, self, self.pstate);
    }
}

}  // namespace vandoria::sim
