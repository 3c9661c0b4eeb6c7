#pragma once

#include <string_view>

#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// What the heads-up display works in a stadium.
struct StadiumParts {
    /// The camera's rig. The scenery turns with it, so that the stands are always on the far side.
    SceneObject& camT;
    SceneObject& effectsLight;
    ParticleEffect& goodGoal;
    ParticleEffect& badGoal;
};

/// The whole 3D world of the stadium with that scene name, with the templates of the match's entities.
StadiumParts BuildStadium(SceneObject& scene, std::string_view name);

}  // namespace vandoria
