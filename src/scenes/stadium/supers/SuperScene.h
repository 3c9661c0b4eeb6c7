#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace vandoria::stadium {

/// The stage on which the super shots are played, with its `SuperTrigger`.
void BuildSuperScene(SceneObject& stage);

}  // namespace vandoria::stadium
