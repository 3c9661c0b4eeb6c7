#pragma once

#include "simulation/match/Outcome.h"

namespace vandoria {

/// How a match ended for the local player.
using sim::Outcome;

}  // namespace vandoria
