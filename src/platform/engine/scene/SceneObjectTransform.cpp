/*
 * Works out world-space values from the local ones by recursing up the parents, and turns
 * world-space values back into local ones in the setters. Nothing is cached, so a parent's change
 * shows in the next read.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

Mat4 SceneObject::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    // The columns amount to scaling first, then rotating, then moving.
    return {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
            Vec4(localPosition, 1)};
}

Mat4 SceneObject::WorldMatrix() const {
    return Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 SceneObject::Position() const {
    return Parent() ? Vec3(parent->WorldMatrix() * Vec4(localPosition, 1)) : localPosition;
}

Quat SceneObject::Rotation() const {
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::Forward() const {
    return Rotation() * kForward;
}

void SceneObject::SetPosition(Vec3 position) {
    const Mat4 frame = Parent() ? parent->WorldMatrix() : Mat4(1);
    // A parent chain scaled to zero on some axis has no inverse; the object then stays where it
    // is.
    if (glm::determinant(frame) != 0) localPosition = glm::inverse(frame) * Vec4(position, 1);
}

void SceneObject::SetRotation(Quat rotation) {
    localRotation = Parent() ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

}  // namespace vandoria
