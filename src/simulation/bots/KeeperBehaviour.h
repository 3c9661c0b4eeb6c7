#pragma once

#include "simulation/bots/Bots.h"

/// The pieces of the keeper's graph. They place him directly, and ease him toward where he wants to be.
namespace vandoria::sim {

FootballerAction SetCoolDownValue(Fixed Value);
/// Shadows the ball along his line.
void KeeperIdleAction(FootballerControl& keeper);
/// Leaps toward the point that he was warned of, but not past his posts.
void DiveAction(FootballerControl& keeper);
/// Steps toward the point that he was warned of, wherever it is.
void SetDiveDirection(FootballerControl& keeper);
void FetchBall(FootballerControl& keeper);
void ReturnToPost(FootballerControl& keeper);
/// Kicks out to his side's selected footballer.
void ShortKickOff(FootballerControl& keeper);
/// Kicks out to a random point just past the halfway line.
void LongKickOff(FootballerControl& keeper);

FootballerDecision KeeperHasBall();
/// His cool-down has run out.
FootballerDecision CanChange();
/// He is on his line, wherever along it.
FootballerDecision IsInPost();
FootballerDecision TooFarFromPost(Fixed Value);
/// The ball is within that distance of his place on the line, and no team-mate has it.
FootballerDecision ShouldFetchBall(Fixed Value);
FootballerDecision RandomGreaterThan(BlackboardKey Key, Fixed ValueToSurpass);

}  // namespace vandoria::sim
