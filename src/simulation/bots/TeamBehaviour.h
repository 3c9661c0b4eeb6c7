#pragma once

#include "simulation/bots/Bots.h"

/// The pieces of a bot side's graph. They work the side's stick, and kick and slide with its selected footballer.
/// While no footballer is selected, an action that needs him does nothing and such a decision is false.
namespace vandoria::sim {

TeamAction TeamSetCoolDownValue(Fixed Value);
void TeamIdleAction(TeamBot& bot);
TeamAction TeamMoveTowardBall();
/// Chooses a point a quarter of the pitch from the goal, and a pace.
TeamAction ChoosePointToShoot();
TeamAction TeamMoveTowardShootPoint();
/// These press and let go of the holder's own pass button. Run both in one tick: if the ball is lost in between, the
/// button stays down for good.
TeamAction TeamPassInit();
TeamAction TeamPassEnd();
TeamAction TeamPass();
TeamAction TeamSlide();
TeamAction TeamShoot();

// Every decision is false while the ball is out of play, so a negated one must never lead to a kick or a slide.

/// Also while the other side's keeper holds it.
TeamDecision TeamHasBall();
TeamDecision TeamOpponentHasBall();
TeamDecision TeamCanChange();
TeamDecision TeamTimerDecision(Fixed TimeToTrueState = 3);
/// The chance is that of each tick.
TeamDecision TeamRandomDecision(Fixed Chance = 1);
TeamDecision TeamPlayerNearBall(Fixed distance = 1.5_fx);
TeamDecision TeamPlayerNearTargetPoint();
/// By chance, when the receiver is not too near: a defender is the most willing, a sniper the least.
TeamDecision TeamShouldPass();
/// A wall, an opponent or a keeper is just ahead of his run.
TeamDecision TeamSomethingInLine();
/// The goal, or an opponent on the way to it, is in range: true from well inside the side's own half.
TeamDecision TeamShouldShoot();

}  // namespace vandoria::sim
