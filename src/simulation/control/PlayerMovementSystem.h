#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Refreshes every footballer's flags, and lets each side's input drive its selected footballer.
struct PlayerMovementSystem {
    static void Start(Tick& tick);
    static void Update(Tick& tick);

    /// `Tackling` as the cause fells him; any other stuns him. A keeper always stays on his feet.
    static void Stun(Tick& tick, Footballer& player, PlayerState cause);
    static void ResetField(Tick& tick);
};

}  // namespace vandoria::sim
