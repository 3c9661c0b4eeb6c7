#pragma once

#include "simulation/bots/Bots.h"

/// The pieces of an outfield footballer's graph. They choose a point and a pace, and work his `BotInput`.
namespace vandoria::sim {

/// A part of the pitch, measured from the centre spot as his side sees it: Z toward the goal that it attacks.
struct Zone {
    Fixed ValueZMin, ValueZMax, ValueXMin, ValueXMax;
};

FootballerAction SetRandomBlackBoardFP(BlackboardKey Key, Fixed ValueMin, Fixed ValueMax);
/// Chooses a point near his kick-off spot.
void SetStartPosition(FootballerControl& bot);
/// These two leave a selected footballer as he is.
FootballerAction ChooseOffensivePoint(Zone zone);
FootballerAction ChooseDefensivePoint(Zone zone);
void ChooseRandomPointInField(FootballerControl& bot);
void PlayerMoveTowardTargetPoint(FootballerControl& bot);
/// Lets him run out; only a choosing action sets him going again.
void SPIdleAction(FootballerControl& bot);

FootballerDecision IsReceivingBall();
FootballerDecision IsPlayerEligibleForPas();
FootballerDecision PlayerNearTargetPoint();
FootballerDecision OpponentPlayerTeamHasBall();
FootballerDecision PlayerTeamHasBall();
FootballerDecision PlayerHasBall();
/// Either side's keeper.
FootballerDecision DoesKeeperHasBall();

}  // namespace vandoria::sim
