#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// Frames the match for the `Camera` and `FollowRig` of its object, by the configured preset, and listens from there.
/// Turning the object's parent turns the view.
class MatchCamera : public Component {
public:
    /// Until there is one it looks at the centre spot.
    Ref<SceneObject> ball;

private:
    void OnCreate() override;
    void Update() override;
    /// How far the picture reaches to either side of the point looked at.
    float HalfWidthSeen() const;

    Ref<SceneObject> focus;
};

}  // namespace vandoria
