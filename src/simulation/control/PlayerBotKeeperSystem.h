#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Steps the keepers' agents, and tells them when to dive and when to kick out. No stick ever moves a keeper.
struct PlayerBotKeeperSystem {
    static void Update(Tick& tick);

    /// The defender's keeper dives if the ball is less than a second away.
    static void OnGoalShot(Tick& tick, PlayerLink defender, Vector3 impactPoint);
};

}  // namespace vandoria::sim
