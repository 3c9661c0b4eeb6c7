#pragma once

#include "simulation/match/Tick.h"

/// How one system calls into the others without knowing them. A signal runs each of its implementers at once, in the
/// order of the systems, and the raiser goes on when the last has returned.
namespace vandoria::sim::signals {

void OnPlayerDataSet(Tick& tick, PlayerRef player);
void KickOff(Tick& tick);
void ResetField(Tick& tick);

/// Kick the ball with the footballer's `currentShootStats` or `currentPassStats`.
void OnShoot(Tick& tick, Footballer& player);
void OnPass(Tick& tick, Footballer& player);

/// A super shot is armed, and its scene has ended.
void OnSuper(Tick& tick, Footballer& player);
void OnSuperEnd(Tick& tick, Footballer& player);

/// The ball is on its way to the goal that the linked player defends.
void OnGoalShot(Tick& tick, PlayerLink defender, Vector3 impactPoint);
/// The ball has entered this side's goal.
void OnGoal(Tick& tick, Side& team);

void Stun(Tick& tick, Footballer& player, PlayerState cause);
void WallCollision(Tick& tick, Side& team);

/// Moves the tutorial on to a step.
void TutorialAdvance(Tick& tick, TutorialState tstate);

}  // namespace vandoria::sim::signals
