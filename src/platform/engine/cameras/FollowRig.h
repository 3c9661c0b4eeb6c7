#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// Carries its object, a camera's, smoothly after a target and keeps it turned that way.
class FollowRig : public Component {
public:
    /// Without one the rig looks at the origin.
    Ref<SceneObject> target;
    /// The point looked at is the target's position times `share`, kept within `reach` of the origin on each axis.
    Vec3 share{1};
    Vec3 reach{1000};
    /// From that point to the camera. It turns with the object's parent.
    Vec3 offset{0, 5, -10};
    /// The seconds in which it makes up about two thirds of the way.
    float damping = 0.3f;

protected:
    void LateUpdate() override;

private:
    Vec3 focus{0};
    bool placed = false;
};

}  // namespace vandoria
