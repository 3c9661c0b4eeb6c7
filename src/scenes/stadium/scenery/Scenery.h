#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "scenes/stadium/scenery/Venue.h"

namespace vandoria::stadium {

/// The playing surface with its markings.
void BuildPitch(SceneObject& parent, const Venue& venue);
void BuildGoals(SceneObject& parent, const Venue& venue);
/// Those on the camera's side are low and clear.
void BuildWalls(SceneObject& parent, const Venue& venue);
/// The ground outside the walls, the props on it and the skyline beyond.
void BuildSurroundings(SceneObject& parent, const Venue& venue);
void BuildStands(SceneObject& parent, const Venue& venue);
/// Lights that run along the walls and, at night, sweep the pitch.
SceneObject& BuildLightShow(SceneObject& parent, const Venue& venue);
/// Both sides' boards for each provider. `parent` must not turn with the camera.
void BuildAdvertising(SceneObject& parent);

}  // namespace vandoria::stadium
