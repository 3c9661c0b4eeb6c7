/*
 * Compares a side's score with that of the opposite slot: 2 to 1 is a victory, 1 to 2 a defeat,
 * and equal scores a draw.
 */
#include "simulation/match/Outcome.h"

namespace vandoria::sim {

Outcome OutcomeOf(const Frame& frame, PlayerRef side) {
    const int goals = frame.SideOf(side).Score;
    const int against = frame.SideOf(side == kHomePlayer ? kAwayPlayer : kHomePlayer).Score;
    return goals > against ? Outcome::Victory : goals < against ? Outcome::Defeat : Outcome::Draw;
}

}  // namespace vandoria::sim
