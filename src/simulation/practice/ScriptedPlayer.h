#pragma once

#include "simulation/state/Frame.h"

namespace vandoria::sim {

/// What a fair human player would do on the next tick, with nothing but the stick and the buttons: he chases, slides,
/// passes and shoots, and does what the tutorial asks. `cameraAngle` is the yaw of the camera he looks through.
Input ScriptedInput(const Frame& frame, PlayerRef player, Fixed cameraAngle = 0);

}  // namespace vandoria::sim
