#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

void BuildMatchManager(SceneObject& object);
void BuildWaitMatchPage(const Node& pages);

/// Tells the engine of a scene for each of the simulation's maps.
void RegisterStadiumScenes();

}  // namespace vandoria
