/*
 * Hands each signal on to its implementers by direct static calls, so the receivers and their
 * order are fixed here and a raiser needs to know neither. Nothing is queued: what one implementer
 * writes to the frame is there for the next, and signals may nest.
 */
#include "simulation/match/Signals.h"

#include "simulation/ball/BallSystem.h"
#include "simulation/control/PlayerBotKeeperSystem.h"
#include "simulation/control/PlayerMovementSystem.h"
#include "simulation/match/GameControllerSystem.h"
#include "simulation/match/TeamSystem.h"
#include "simulation/match/TutorialSystem.h"

namespace vandoria::sim::signals {

void OnPlayerDataSet(Tick& tick, PlayerRef player) {
    // This order puts `EventStartMatch` ahead of the last player's `EventOnTeamEnter`.
    GameControllerSystem::OnPlayerDataSet(tick);
    TeamSystem::OnPlayerDataSet(tick, player);
}

void KickOff(Tick& tick) {
    // The phase changes first, so the ball and the tutorial already find the match in `InGame`.
    GameControllerSystem::KickOff(tick);
    BallSystem::KickOff(tick);
    if (tick.config.isTutorial) TutorialSystem::KickOff(tick);
}

void ResetField(Tick& tick) {
    // The phase is not touched here; `EndPhase` changes it once all three have returned.
    BallSystem::ResetField(tick);
    PlayerMovementSystem::ResetField(tick);
    TeamSystem::ResetField(tick);
}

void OnShoot(Tick& tick, Footballer& player) {
    BallSystem::OnShoot(tick, player);
}

void OnPass(Tick& tick, Footballer& player) {
    BallSystem::OnPass(tick, player);
}

void OnSuper(Tick& tick, Footballer& player) {
    GameControllerSystem::OnSuper(tick, player);
}

void OnSuperEnd(Tick& tick, Footballer& player) {
    BallSystem::OnSuperEnd(tick, player);
}

void OnGoalShot(Tick& tick, PlayerLink defender, Vector3 impactPoint) {
    PlayerBotKeeperSystem::OnGoalShot(tick, defender, impactPoint);
}

void OnGoal(Tick& tick, Side& team) {
    TeamSystem::OnGoal(tick, team);
}

void Stun(Tick& tick, Footballer& player, PlayerState cause) {
    PlayerMovementSystem::Stun(tick, player, cause);
}

void WallCollision(Tick& tick, Side& team) {
    TeamSystem::WallCollision(tick, team);
}

void TutorialAdvance(Tick& tick, TutorialState tstate) {
    TutorialSystem::TutorialAdvance(tick, tstate);
}

}  // namespace vandoria::sim::signals
