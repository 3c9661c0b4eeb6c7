#pragma once

#include "simulation/state/Frame.h"

namespace vandoria::sim {

enum class Outcome { Victory, Draw, Defeat };

/// How the match stands for that side, by the score of the frame. It is the result once the frame's match state has
/// reached `EndMatch`.
Outcome OutcomeOf(const Frame& frame, PlayerRef side);

}  // namespace vandoria::sim
