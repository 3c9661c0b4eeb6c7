/*
 * Moves and turns the keeper, kicks the ball out for him, and answers the questions on which his
 * graph changes state. His position is written directly and eased by a share of the remaining way
 * on each tick, so he slows as he gets near. The target position links the pieces: during a dive
 * it holds the point that he was warned of, whereas idling, returning and kicking out overwrite it
 * with the place where he stands.
 */
#include "simulation/bots/KeeperBehaviour.h"

namespace vandoria::sim {
namespace {

constexpr Fixed kGuardHalfWidth = 1.25_fx;
constexpr Fixed kDiveHalfWidth = 1.5_fx;
// Easing covers only part of what is left, so without this margin he would count as moving long
// after he had visibly arrived.
constexpr Fixed kSettledDistance = Fixed::FromRaw(3276);
constexpr Fixed kKickOutPitch = 45;
constexpr Fixed kLongKickSpread = 3;

void SetMaxSpeed(FootballerControl& keeper) {
    keeper.self.controller.maxSpeed = keeper.tick.Rating(keeper.self.Speed) * keeper.tick.config.speedOverall;
}

void WatchPlay(FootballerControl& keeper, const Quaternion& facing) {
    keeper.self.targetDirection = facing;
    keeper.self.shouldFocusBall = true;
    keeper.self.BotInput.CameraAngle = 0;
    SetMaxSpeed(keeper);
    keeper.Turn(1);
}

/// Eases him along his line at the rate of a stat. Returns whether he is still moving.
bool StepSideways(FootballerControl& keeper, Fixed x, int stat) {
    Footballer& self = keeper.self;
    WatchPlay(keeper, self.startRotation);
    // Taken before the step, while the moving flag is measured after it. Going from 0 to 1 with a
    // share of 0.1 puts him at 0.1 with 0.9 left, and the direction still reads 1.
    const Fixed way = x - self.position.x;
    self.position.x = Lerp(self.position.x, x, keeper.tick.Rating(stat) * keeper.tick.dt);
    const bool moving = Abs(x - self.position.x) >= kSettledDistance && !self.HasBall;
    self.moveDirection = {moving ? way : 0, 0};
    return moving;
}

// The look angle is cleared first, so standing still leaves it at 0 and no angle is measured from
// a zero direction.
void ShowMovement(FootballerControl& keeper, Vector2 direction) {
    keeper.self.moveDirection = direction;
    keeper.self.angleLook = 0;
    if (direction != Vector2{}) keeper.MeasureLook(direction);
}

// Ball focus is switched off for the kick, and comes back on when Return next calls WatchPlay.
void KickOut(FootballerControl& keeper, Vector3 target) {
    keeper.self.moveDirection = {};
    keeper.self.targetPosition = keeper.self.position.XZ();
    keeper.self.shouldFocusBall = false;
    keeper.PassTo(target, kKickOutPitch);
}

Fixed DistanceOffLine(const Footballer& keeper) {
    return Abs(keeper.position.z - keeper.startPosition.z);
}

}  // namespace

FootballerAction SetCoolDownValue(Fixed Value) {
    return [=](FootballerControl& keeper) { keeper.self.cooldownState = Value; };
}

void KeeperIdleAction(FootballerControl& keeper) {
    Footballer& self = keeper.self;
    self.targetPosition = self.position.XZ();
    // A ball at x = 3 draws him only to 1.25, which leaves a dive another 0.25 to reach.
    const Fixed x = Clamp(keeper.ball.position.x, -kGuardHalfWidth, kGuardHalfWidth);
    self.movementState = StepSideways(keeper, x, self.Speed) ? 1 : 0;
    ShowMovement(keeper, self.moveDirection);
}

void DiveAction(FootballerControl& keeper) {
    Footballer& self = keeper.self;
    // A warning at x = 2 is cut to 1.5 here, but SetDiveDirection afterwards goes for the full 2,
    // at the rate of Speed instead of GoalKeeping.
    const Fixed x = Clamp(self.targetPosition.x, -kDiveHalfWidth, kDiveHalfWidth);
    self.movementState = StepSideways(keeper, x, self.GoalKeeping) ? 1 : 0;
}

void SetDiveDirection(FootballerControl& keeper) {
    StepSideways(keeper, keeper.self.targetPosition.x, keeper.self.Speed);
    ShowMovement(keeper, keeper.self.moveDirection);
}

void FetchBall(FootballerControl& keeper) {
    Footballer& self = keeper.self;
    const Tick& tick = keeper.tick;
    // Comes first because the step below reads the maximum speed.
    SetMaxSpeed(keeper);
    self.shouldFocusBall = false;
    const Vector2 direction = keeper.ToBall();
    // With no distance to the ball there is no heading to look along, so he keeps the last one.
    if (direction != Vector2{}) self.targetDirection = Quaternion::LookRotation(direction);
    self.rotation = self.targetDirection;

    // The spot takes the keeper's own height, so a ball in the air neither lifts him nor adds to
    // the distance.
    const Vector3 spot = Vector3::OnGround(tick.ball.position.XZ(), self.position.y);
    if (Distance(self.position, spot) <= tick.config.minDistPossession) return ShowMovement(keeper, {});
    self.position = Lerp(self.position, spot, self.controller.maxSpeed * tick.dt);
    ShowMovement(keeper, direction);
}

void ReturnToPost(FootballerControl& keeper) {
    Footballer& self = keeper.self;
    const Tick& tick = keeper.tick;
    self.movementState = 1;
    self.targetPosition = self.position.XZ();
    WatchPlay(keeper, Quaternion::LookRotation(keeper.ToBall()));

    const Vector3 way = self.startPosition - self.position;
    // Stops before the normalisation below has to work on a way of almost no length.
    if (way.Length() < kSettledDistance) return ShowMovement(keeper, {});
    const Fixed pace = tick.config.speedOverall * tick.config.speedPossesMultiplier;
    // Fixed-point products round, so regrouping these factors can change where he ends up.
    self.position = Lerp(self.position, self.startPosition, pace * (tick.Rating(self.Speed) * tick.dt) / 2);
    ShowMovement(keeper, way.Normalized().XZ());
}

void ShortKickOff(FootballerControl& keeper) {
    const Footballer* selected = keeper.tick.frame.FindFootballer(keeper.side.currentSelected);
    KickOut(keeper, selected ? selected->position : Vector3());
}

void LongKickOff(FootballerControl& keeper) {
    // Two separate statements fix the order of the draws. Swapping them would change the kick, and
    // with it the course of a match replayed from the same random state.
    const Fixed ahead = keeper.tick.random.Between(0, kLongKickSpread);
    const Fixed across = keeper.tick.random.Between(-kLongKickSpread, kLongKickSpread);
    KickOut(keeper, keeper.side.TransformPoint({across, 0, ahead}));
}

FootballerDecision KeeperHasBall() {
    return {[](FootballerControl& keeper) { return keeper.self.HasBall; }};
}

FootballerDecision CanChange() {
    return {[](FootballerControl& keeper) { return keeper.self.cooldownState <= 0; }};
}

FootballerDecision IsInPost() {
    return !TooFarFromPost(kArrivalDistance);
}

FootballerDecision TooFarFromPost(Fixed Value) {
    return {[=](FootballerControl& keeper) { return DistanceOffLine(keeper.self) >= Value; }};
}

FootballerDecision ShouldFetchBall(Fixed Value) {
    return {[=](FootballerControl& keeper) {
        const Footballer* holder = keeper.tick.frame.BallHolder();
        if (holder && holder->team == keeper.self.team) return false;
        // Measured from his place on the line, not from where he stands, so running out does not
        // bring more balls into reach. With the ball 2 straight ahead of the line, the distance is
        // 2 even once he is 1.5 out.
        return Distance(keeper.ball.position.XZ(), {keeper.self.position.x, keeper.self.startPosition.z}) <= Value;
    }};
}

// Only reads the blackboard; an action must have stored a roll there beforehand.
FootballerDecision RandomGreaterThan(BlackboardKey Key, Fixed ValueToSurpass) {
    return {[=](FootballerControl& bot) { return BlackboardValue(bot.self, Key) > ValueToSurpass; }};
}

}  // namespace vandoria::sim
