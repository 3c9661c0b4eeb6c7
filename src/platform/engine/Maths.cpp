/*
 * Converts between Euler angles, directions and quaternions for left-handed axes, with angles
 * going in and coming out in degrees.
 */
#include "platform/engine/Maths.h"

#include <glm/gtc/quaternion.hpp>

namespace vandoria {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

// Reads the angles from where the rotation takes the axes. Looking straight down, (90, 30, 10)
// comes back as (90, 20, 0), which is the same rotation.
Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 100 * kTiny) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, (rotation * kUp).y)));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    if (glm::length(direction) < kTiny) return kNoRotation;
    const Vec3 forward = glm::normalize(direction);
    const Vec3 across = glm::cross(up, forward);
    // With forward along the default `up` the cross product vanishes, and X serves as right
    // because it is perpendicular to both.
    const Vec3 right = glm::length(across) < kTiny ? kRight : glm::normalize(across);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

// Unlike `Lerp`, this does not clamp `t`.
Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

}  // namespace vandoria
