#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Runs the two sides: their stats, whom the input controls, whom a pass goes to, possession, the score, and the agent
/// of a side that a bot plays.
struct TeamSystem {
    static void Start(Tick& tick);
    static void Update(Tick& tick);

    static void OnPlayerDataSet(Tick& tick, PlayerRef player);
    static void OnGoal(Tick& tick, Side& conceding);
    static void ResetField(Tick& tick);
    static void WallCollision(Tick& tick, Side& side);
};

}  // namespace vandoria::sim
