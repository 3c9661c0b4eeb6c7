#pragma once

#include <array>

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// A part of the rules. It keeps no state of its own.
struct System {
    /// Runs once, before the first tick; may be null.
    void (*start)(Tick&);
    void (*update)(Tick&);
};

struct SystemSetup {
    /// In the order in which they run.
    static std::array<System, 8> CreateSystems(const RuntimeConfig& config);
};

}  // namespace vandoria::sim
