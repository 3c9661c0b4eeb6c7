#pragma once

#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// The objects that bend a mesh. The mesh is modelled in the space of the skeleton's own object.
class Skeleton : public Component {
public:
    /// The next joint, which leaves the mesh as it was modelled while it stands where it does now.
    void AddJoint(SceneObject& joint);

    /// For each joint, what takes a vertex that follows it into the world.
    std::vector<Mat4> Palette() const;

private:
    struct Joint {
        Ref<SceneObject> object;
        Mat4 fromModel;
    };

    std::vector<Joint> joints;
};

}  // namespace vandoria
