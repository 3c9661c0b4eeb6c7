/*
 * Plays for a bot side: chases the ball, carries it to a shooting point, and passes, shoots or
 * tackles. Most actions and decisions are built from small wrappers that look up the selected
 * footballer when they run, so a change of selection takes effect at the next call. The shooting
 * point and pace chosen on entering Carry are what its later updates steer by. Random draws come
 * from the tick's shared generator, so adding, skipping or reordering one changes those that
 * follow.
 */
#include "simulation/bots/TeamBehaviour.h"

#include "simulation/map/Map.h"

namespace vandoria::sim {
namespace {

using lockstep::Hit;

constexpr Fixed kShootPointDepth = 6;
constexpr Fixed kShootPointSpread = 3;
constexpr int kLowestPitch = 5;
constexpr int kHighestPassPitch = 45;
constexpr int kShotPitchBound = 30;
constexpr int kBasePower = 50;

constexpr Fixed kShortestPass = 3;
constexpr Fixed kLookAhead = 2;
constexpr Fixed kGoalSightDepth = 15;
constexpr Fixed kGoalSightRange = 16;

// The control is passed by value, but it works on the footballer in the frame, so what an action
// writes to him stays.
TeamAction WithSelected(auto action) {
    return [=](TeamBot& bot) {
        if (Footballer* selected = bot.Selected()) action(FootballerControl(bot.tick, *selected));
    };
}

/// Stops the holder, who then acts.
TeamAction WithHolder(auto action) {
    return WithSelected([=](FootballerControl holder) {
        if (!holder.self.HasBall) return;
        holder.self.moveDirection = {};
        holder.self.targetPosition = holder.self.position.XZ();
        action(holder);
    });
}

// The test is not run while the ball is out of play, so the decisions that draw take nothing from
// the generator then.
TeamDecision InPlay(auto test) {
    return {[=](TeamBot& bot) { return bot.tick.frame.InPlay() && test(bot); }};
}

TeamDecision AboutSelected(auto test) {
    return InPlay([=](TeamBot& bot) { return bot.Selected() && test(FootballerControl(bot.tick, *bot.Selected())); });
}

// A draw has to exceed this value for a pass, so a higher one means fewer passes. The keeper
// shares the default with the defender.
Fixed ReluctanceToPass(PlayerType role) {
    switch (role) {
        case PlayerType::Sniper: return Fixed::FromRaw(64881);
        case PlayerType::Support: return Fixed::FromRaw(62259);
        default: return Fixed::FromRaw(43690);
    }
}

/// Whether the line meets an opponent, a keeper, or a collider that `alsoCounts`.
bool RaycastOthersTag(const Frame& frame, const Side& side, Vector3 from, Vector3 to, auto alsoCounts) {
    // Looks at the hits along the whole line, not just the nearest, so a team-mate in front does
    // not hide an opponent behind him. Outfield team-mates do not count, but a keeper does, even
    // the side's own. What belongs to no footballer is left to the caller's test.
    const Colliders scene = AllColliders(frame);
    return std::ranges::any_of(LineCast(scene, from, to), [&](const Hit& hit) {
        const Footballer* met = frame.FindFootballer(hit.collider->entity);
        return met ? met->team != side.entity || met->IsKeeper() : alsoCounts(*hit.collider);
    });
}

bool OnGoalShootCheck(const Frame& frame, const Side& side) {
    const Vector3 from = frame.ball.position;
    // Aims at a point 15 ahead of the centre but looks only 16 from the ball. From a ball on the
    // ground 2 behind the centre, the line ends about 14 ahead.
    const Vector3 heading = (side.TransformPoint({0, 0, kGoalSightDepth}) - from).Normalized();
    return RaycastOthersTag(frame, side, from, from + heading * kGoalSightRange,
                            [](const lockstep::Collider& collider) { return collider.userTag == kGoalZoneTag; });
}

}  // namespace

TeamAction TeamSetCoolDownValue(Fixed Value) {
    return [=](TeamBot& bot) { bot.side.TeamCoolDown = Value; };
}

void TeamIdleAction(TeamBot& bot) {
    ReleaseStick(bot.side.botInput);
}

TeamAction TeamMoveTowardBall() {
    return WithSelected([](FootballerControl bot) {
        // The pace is set again on each update because arriving at the ball resets it to 0.
        if (SteerToward(bot.side.botInput, bot.self, bot.ball.position.XZ())) bot.side.botInput.MovementState = 1;
    });
}

TeamAction ChoosePointToShoot() {
    return WithSelected([](FootballerControl bot) {
        const Fixed across = bot.tick.random.Between(-kShootPointSpread, kShootPointSpread);
        // Only rotated, so the point is measured from the centre of the pitch and not from the
        // footballer: for an unturned side, a draw of -2 gives x = -2, z = 6.
        bot.self.targetPosition = (bot.side.rotation * Vector3{across, 0, kShootPointDepth}).XZ();
        bot.side.botInput.MovementState = DrawPace(bot.tick);
    });
}

TeamAction TeamMoveTowardShootPoint() {
    // Leaves the pace alone, so the one drawn on entering Carry lasts for the run.
    return WithSelected(
        [](FootballerControl bot) { SteerToward(bot.side.botInput, bot.self, bot.self.targetPosition); });
}

TeamAction TeamPassInit() {
    return WithHolder([](FootballerControl holder) { holder.self.BotInput.Pass = true; });
}

TeamAction TeamPassEnd() {
    return WithHolder([](FootballerControl holder) { holder.self.BotInput.Pass = false; });
}

TeamAction TeamPass() {
    return WithHolder([](FootballerControl holder) {
        holder.self.shouldFocusBall = false;
        // Without a receiver the holder has stopped but does not kick. Acting then runs out after
        // 0.3, and the graph returns to Idle.
        if (const Footballer* receiver = holder.tick.frame.FindFootballer(holder.side.playertopass)) {
            holder.PassTo(receiver->position, holder.tick.random.Between(kLowestPitch, kHighestPassPitch));
        }
    });
}

TeamAction TeamSlide() {
    return WithSelected([](FootballerControl bot) {
        bot.self.targetPosition = bot.self.position.XZ();
        // The direction is set before the slide starts. A keeper keeps the way he was facing.
        if (!bot.self.IsKeeper()) bot.self.targetDirection = Quaternion::LookRotation(bot.ToBall());
        bot.StartSlide();
    });
}

TeamAction TeamShoot() {
    return WithSelected([](FootballerControl bot) {
        Footballer& self = bot.self;
        // A loose ball may be struck if it is within range, but one that another footballer owns
        // may not, not even a team-mate's.
        if (bot.ball.currentOwner && bot.ball.currentOwner != self.entity) return;
        if (Distance(bot.ball.position, self.position) > bot.tick.config.AirStrikeRange) return;
        lockstep::Random& random = bot.tick.random;
        self.shouldFocusBall = false;
        // Aim, pitch and power are drawn in this order, and must be in place before Shoot, which
        // takes no arguments.
        bot.FaceGoalLine(random.Between(-FootballerControl::kAimHalfWidth, FootballerControl::kAimHalfWidth));
        self.currentShootStats.pitch = random.Integer(kLowestPitch, kShotPitchBound);
        self.currentShootStats.power = random.Integer(kBasePower, self.Shooting);
        bot.Shoot();
        self.targetPosition = self.position.XZ();
    });
}

TeamDecision TeamHasBall() {
    return InPlay([](TeamBot& bot) { return bot.side.hasBall; });
}

TeamDecision TeamOpponentHasBall() {
    // A loose ball has no owner, so the side stays in Chase until someone takes it.
    return InPlay([](TeamBot& bot) { return !bot.side.hasBall && bot.tick.ball.currentOwner; });
}

TeamDecision TeamCanChange() {
    return InPlay([](TeamBot& bot) { return bot.side.TeamCoolDown <= 0; });
}

TeamDecision TeamTimerDecision(Fixed TimeToTrueState) {
    return InPlay([=](TeamBot& bot) { return bot.side.agent.stateTime >= TimeToTrueState; });
}

TeamDecision TeamRandomDecision(Fixed Chance) {
    // A chance of 0.03 needs a draw above 0.97.
    return InPlay([=](TeamBot& bot) { return bot.tick.random.Fraction() > 1 - Chance; });
}

TeamDecision TeamPlayerNearBall(Fixed distance) {
    return AboutSelected(
        [=](FootballerControl bot) { return Distance(bot.self.position, bot.ball.position) <= distance; });
}

TeamDecision TeamPlayerNearTargetPoint() {
    return AboutSelected([](FootballerControl bot) {
        // The same 0.1 at which SteerToward lets go of the stick, so the shot becomes due as he
        // stops.
        return Distance(bot.self.position.XZ(), bot.self.targetPosition) < kArrivalDistance;
    });
}

TeamDecision TeamShouldPass() {
    return AboutSelected([](FootballerControl bot) {
        const Footballer* receiver = bot.tick.frame.FindFootballer(bot.side.playertopass);
        // The draw comes last, so it is made only when there is a receiver more than 3 away.
        return receiver && GroundDistance(bot.self.position, receiver->position) > kShortestPass &&
               bot.tick.random.Fraction() > ReluctanceToPass(bot.self.playerType);
    });
}

TeamDecision TeamSomethingInLine() {
    return AboutSelected([](FootballerControl bot) {
        const Vector3 heading = bot.self.controller.velocity.Normalized();
        // Starts one unit up and one ahead, then looks 2 further, so a run is checked from 1 to 3
        // in front of him.
        const Vector3 from = bot.self.position + lockstep::kUp + heading;
        return RaycastOthersTag(bot.tick.frame, bot.side, from, from + heading * kLookAhead,
                                std::mem_fn(&lockstep::Collider::IsStatic));
    });
}

TeamDecision TeamShouldShoot() {
    return InPlay([](TeamBot& bot) {
        // The draw decides nothing, but every later one depends on it.
        bot.tick.random.Fraction();
        return OnGoalShootCheck(bot.tick.frame, bot.side);
    });
}

}  // namespace vandoria::sim
