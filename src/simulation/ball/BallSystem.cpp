/*
 * Keeps a held ball with its holder and lets a free one cool down. A keeper's ball is put in place
 * directly, while an outfield player's is steered by velocity and moves in the physics step.
 * ResetField and KickOff are a pair: the first freezes the ball at its start position, the second
 * frees it with no velocity.
 */
#include "simulation/ball/BallSystem.h"

namespace vandoria::sim {
namespace {

/// A dribbled ball that is further than the slack from its place is pulled there as by a spring.
constexpr Fixed kCarrySlack = 0.1_fx;
constexpr Fixed kCarryStiffness = 10;

void Dribble(Tick& tick, const Footballer& holder) {
    const Vector2 offset = BallSystem::CarryPoint(tick, holder) - tick.ball.position.XZ();
    const Vector2 run = holder.moveDirection * holder.controller.velocity.Length();
    // An offset of 0.5 adds a speed of 5 towards the carry point to the holder's run; height is
    // left to the physics.
    tick.ball.body.velocity.SetXZ(offset.Length() < kCarrySlack ? run : run + offset * kCarryStiffness);
}

void HoldInHands(Tick& tick, const Footballer& keeper) {
    tick.ball.body.velocity.SetXZ({});
    tick.ball.position.SetXZ(BallSystem::CarryPoint(tick, keeper));
}

}  // namespace

void BallSystem::Start(Tick& tick) {
    // Must come first, since ResetField moves the ball to startPosition.
    tick.ball.startPosition = tick.ball.position;
    ResetField(tick);
}

void BallSystem::Update(Tick& tick) {
    if (!tick.frame.InPlay()) return;
    if (const Footballer* holder = tick.frame.BallHolder()) {
        holder->IsKeeper() ? HoldInHands(tick, *holder) : Dribble(tick, *holder);
    } else if (tick.ball.GroundSpeed() < kRestingSpeed) {
        tick.ball.hotValue = 1;
        // Whoever takes the ball next then completes no pass, as Touch finds no last owner.
        tick.ball.lastOwner = {};
    }
}

void BallSystem::KickOff(Tick& tick) {
    tick.ball.body.velocity = {};
    tick.ball.body.isKinematic = false;
}

void BallSystem::ResetField(Tick& tick) {
    MatchBall& ball = tick.ball;
    ball.body.isKinematic = true;
    ball.currentOwner = ball.PassageTarget = ball.lastOwner = ball.shooter = {};
    ball.hotValue = 1;
    ball.position = ball.startPosition;
}

Vector2 BallSystem::CarryPoint(const Tick& tick, const Footballer& holder) {
    return holder.position.XZ() + holder.Forward().XZ() * tick.config.minDistPossession;
}

}  // namespace vandoria::sim
