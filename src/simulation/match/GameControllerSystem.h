#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Takes a match through its phases, and runs the clock while the ball is in play.
struct GameControllerSystem {
    static void Start(Tick& tick);
    static void Update(Tick& tick);

    static void OnPlayerDataSet(Tick& tick);
    static void KickOff(Tick& tick);
    static void OnSuper(Tick& tick, const Footballer& player);
};

}  // namespace vandoria::sim
