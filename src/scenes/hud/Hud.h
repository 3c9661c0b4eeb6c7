#pragma once

#include "match/hud/InGameUI.h"
#include "scenes/kit/Piece.h"

namespace vandoria {

/// Adds all that is drawn over a stadium, and the match's input. The caller hands the result what the stadium has for
/// it: the camera's rig, the confetti and the light effect.
InGameUI& BuildHud(SceneObject& scene, bool isTutorial);

}  // namespace vandoria
