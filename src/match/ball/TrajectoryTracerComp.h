#pragma once

#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/graphics/SpriteRenderer.h"

namespace vandoria {

/// Shows where the ball will come down with the first sprite below it, and its way there with the first line.
class TrajectoryTracerComp : public Component {
    void OnFirstFrame() override;
    void LateUpdate() override;

    Ref<SpriteRenderer> srenderer;
    Ref<LineRenderer> line;
};

}  // namespace vandoria
