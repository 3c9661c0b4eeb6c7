/*
 * Works out each tick whether a footballer has the ball, can strike it, and is driven by input or
 * by an agent, and then lets the input drive those it may. It also sets footballers up, stuns them
 * and resets them. Start has to run once they stand on their kick-off spots, because ResetField
 * puts them back where Start found them.
 */
#include "simulation/control/PlayerMovementSystem.h"

#include "simulation/ball/BallSystem.h"
#include "simulation/bots/Graphs.h"
#include "simulation/control/SelectedControl.h"

namespace vandoria::sim {
namespace {

/// How far beyond his kick-off spot a footballer may stay while the other keeper has the ball.
constexpr Fixed kRetreatMargin = 4;

bool CanStrikeFreeBall(const Tick& tick, const Footballer& footballer) {
    if (tick.ball.currentOwner) return false;
    const BallSystem::Reach reach = BallSystem::ReachOf(tick, footballer);
    return reach.alongGround && reach.inHeight;
}

bool MustRetreat(const Frame& frame, const Footballer& footballer, const Side& side) {
    if (!frame.KeeperHoldsBall()) return false;
    // A retreat begins only for opponents of the keeper with the ball. One who is already
    // retreating skips this test, so he goes on until he is back, even if his own keeper holds the
    // ball by now.
    if (!footballer.shouldBeBot && frame.BallHolder()->team == footballer.team) return false;
    return side.InverseTransformPoint(footballer.position).z > footballer.startPosition.z + kRetreatMargin;
}

// The order matters: canShoot needs the fresh HasBall, and MustRetreat reads the shouldBeBot of
// the last tick before it is replaced.
void RefreshFlags(Tick& tick, Footballer& footballer) {
    const Side& side = tick.SideOf(footballer);
    footballer.HasBall = tick.ball.currentOwner == footballer.entity;
    footballer.canShoot = footballer.HasBall || CanStrikeFreeBall(tick, footballer);
    footballer.shouldBeBot = MustRetreat(tick.frame, footballer, side);
    footballer.IsBot = side.currentSelected != footballer.entity || footballer.shouldBeBot;
}

void Refresh(Footballer& footballer) {
    footballer.pstate = PlayerState::Normal;
    footballer.cooldownState = 0;
    footballer.runCooldown = 1;
}

}  // namespace

void PlayerMovementSystem::Start(Tick& tick) {
    for (Footballer& footballer : tick.frame.footballers) {
        Refresh(footballer);
        footballer.startPosition = footballer.position;
        footballer.startRotation = footballer.targetDirection = footballer.rotation;
        StartAgent(tick, footballer);
    }
}

void PlayerMovementSystem::Update(Tick& tick) {
    for (Footballer& footballer : tick.frame.footballers) {
        if (!footballer.team || !tick.frame.InPlay()) continue;
        RefreshFlags(tick, footballer);
        // Flags and control share one pass, so footballers later in the list get flags from the
        // ball as the earlier ones have left it.
        if (!footballer.IsBot && !footballer.IsKeeper()) SelectedControl(tick, footballer).Update();
    }
}

void PlayerMovementSystem::Stun(Tick& tick, Footballer& player, PlayerState cause) {
    // A second hit does not restart the timer of one who is already down.
    if (player.IsKeeper() || player.IsKnockedDown()) return;
    const bool felled = cause == PlayerState::Tackling;
    player.pstate = felled ? PlayerState::Falling : PlayerState::Stun;
    player.cooldownState = felled ? tick.config.fallTime : tick.config.stunTime;
    if (player.HasBall) tick.ball.lastOwner = std::exchange(tick.ball.currentOwner, {});
    tick.Raise(EventStun{{player.entity}, cause});
}

void PlayerMovementSystem::ResetField(Tick& tick) {
    for (Footballer& footballer : tick.frame.footballers) {
        Refresh(footballer);
        footballer.moveDirection = {};
        footballer.position = footballer.startPosition;
        footballer.rotation = footballer.startRotation;
        footballer.targetPosition = footballer.startPosition.XZ();
        footballer.HasBall = footballer.isShooting = footballer.isPassing = false;
    }
}

}  // namespace vandoria::sim
