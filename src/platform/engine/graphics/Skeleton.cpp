#include "platform/engine/graphics/Skeleton.h"

#include <glm/matrix.hpp>

namespace vandoria {

// The way up stops at the skeleton, as what holds it may be scaled to nothing just now.
void Skeleton::AddJoint(SceneObject& joint) {
    Mat4 toModel(1);
    for (SceneObject* link = &joint; link && link != &Object(); link = link->Parent()) {
        toModel = link->LocalMatrix() * toModel;
    }
    joints.push_back({joint, glm::inverse(toModel)});
}

std::vector<Mat4> Skeleton::Palette() const {
    std::vector<Mat4> palette;
    palette.reserve(joints.size());
    for (const Joint& joint : joints) {
        palette.push_back(joint.object ? joint.object->WorldMatrix() * joint.fromModel : Object().WorldMatrix());
    }
    return palette;
}

}  // namespace vandoria
