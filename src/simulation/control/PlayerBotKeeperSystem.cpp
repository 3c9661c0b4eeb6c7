/*
 * Drives keepers through their agents rather than from a stick. Each tick in play it refreshes who
 * has the ball, counts down the cooldown, triggers a kick-out if one is due and only then steps
 * the agent. A shot at goal sets the keeper's target and look before it triggers the dive.
 */
#include "simulation/control/PlayerBotKeeperSystem.h"

#include "simulation/bots/Graphs.h"
#include "simulation/control/FootballerControl.h"

namespace vandoria::sim {
namespace {

// A bot side waits for the cooldown to run out; a player's press counts at once, whatever the
// cooldown.
void AskForKickOut(Tick& tick, Footballer& keeper) {
    const Side& side = tick.SideOf(keeper);
    if (side.isBot) {
        if (keeper.cooldownState <= 0) TriggerAgent(tick, keeper, kShortPassEvent);
        return;
    }
    const Input& input = tick.InputOf(side);
    if (input.Pass.WasPressed()) TriggerAgent(tick, keeper, kShortPassEvent);
    if (input.Shoot.WasPressed()) TriggerAgent(tick, keeper, kShortPassEvent);
}

void KeeperMovement(Tick& tick, Footballer& keeper) {
    if (keeper.cooldownState > 0) keeper.cooldownState -= tick.dt;
    if (keeper.HasBall) AskForKickOut(tick, keeper);
    StepAgent(tick, keeper);
}

}  // namespace

void PlayerBotKeeperSystem::Update(Tick& tick) {
    for (Footballer& keeper : tick.frame.footballers) {
        if (!keeper.IsKeeper() || !keeper.team || !tick.frame.InPlay()) continue;
        keeper.HasBall = tick.ball.currentOwner == keeper.entity;
        KeeperMovement(tick, keeper);
    }
}

void PlayerBotKeeperSystem::OnGoalShot(Tick& tick, PlayerLink defender, Vector3 impactPoint) {
    for (Footballer& keeper : tick.frame.footballers) {
        if (!keeper.IsKeeper() || keeper.link.Player != defender.Player) continue;
        // Distance is held against speed: from 10 away, a ball doing 20 needs half a second and he
        // dives, while one doing 10 or less leaves him as he is.
        if (GroundDistance(keeper.position, tick.ball.position) >= tick.ball.body.velocity.Length()) continue;
        keeper.targetPosition = {impactPoint.x, keeper.position.z};
        FootballerControl(tick, keeper).MeasureLook({impactPoint.x < keeper.position.x ? -1 : 1, 0});
        TriggerAgent(tick, keeper, kDiveEvent);
        tick.Raise(EventDive{{keeper.entity}});
    }
}

}  // namespace vandoria::sim
