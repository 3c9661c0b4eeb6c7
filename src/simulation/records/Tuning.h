#pragma once

#include "simulation/records/RuntimeConfig.h"

namespace vandoria::sim {

/// The settings that the map and the bots were tuned with, for stats of about 45 to 90. The map is left to the caller.
constexpr RuntimeConfig StandardConfig() {
    return {
        .MatchDuration = 150,
        .speedOverall = 1,
        .unitStat = 16.5_fx,
        .maxStat = 99,
        .speedPossesMultiplier = 0.75_fx,
        .minDistPossession = 0.75_fx,
        .powMod = 2.5_fx,
        .keeperMod = 1,
        .stunTime = 1.5_fx,
        .fallTime = 2,
        .intermissionTimer = 3,
        .AirStrikeRange = 1.5_fx,
        .MaxBallSpeed = 20,
    };
}

}  // namespace vandoria::sim
