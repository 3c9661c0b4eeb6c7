#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// The manager, with a template for every kind of pop-up.
void BuildPopUpManager(SceneObject& object);

}  // namespace vandoria
