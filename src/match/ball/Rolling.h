#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// Turns its object as a ball of that radius would turn on its way over the ground.
class Rolling : public Component {
public:
    explicit Rolling(float radius) : radius(radius) {}

private:
    void LateUpdate() override;

    float radius;
    Vec3 lastPosition{0};
    Quat turn = kNoRotation;
};

}  // namespace vandoria
