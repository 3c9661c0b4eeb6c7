#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Stage.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// Tells the shaders that the light travels along its object's forward.
class QuillonStyleRender_MainLightDir : public Component {
    void LateUpdate() override { Static<Lighting>().direction = Object().Forward(); }
};

}  // namespace vandoria
