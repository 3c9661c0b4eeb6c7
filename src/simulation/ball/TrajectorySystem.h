#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Predicts the flight of a high ball: draws its path, marks where it lands, and warns a keeper whose goal it finds.
struct TrajectorySystem {
    static void Update(Tick& tick);

    /// Walls and footballers are ignored.
    static Vector3 PlotTrajectoryAtTime(const Frame& frame, Vector3 start, Vector3 startVelocity, Fixed time);
};

}  // namespace vandoria::sim
