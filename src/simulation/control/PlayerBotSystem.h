#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Steps the agent of each outfield footballer that no input drives, and carries out the `BotInput` that it writes.
/// Such a footballer gets up after a knock-down, but finishes a kick or a slide only when he is selected again.
struct PlayerBotSystem {
    static void Update(Tick& tick);
};

}  // namespace vandoria::sim
