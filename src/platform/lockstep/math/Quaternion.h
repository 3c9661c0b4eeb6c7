#pragma once

#include "platform/lockstep/math/Vector.h"

namespace vandoria::lockstep {

/// A rotation. A positive yaw turns +Z toward +X; a positive pitch turns +Z down.
struct Quaternion {
    Fixed x, y, z, w = 1;

    /// Rolls about Z, then pitches about X, then yaws about Y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Yaw(Fixed degrees);

    /// The upright rotation whose forward is the direction, of any length. A zero direction gives no rotation.
    static Quaternion LookRotation(Vector3 direction);
    static Quaternion LookRotation(Vector2 groundDirection);

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

Quaternion operator*(const Quaternion& second, const Quaternion& first);
Vector3 operator*(const Quaternion& rotation, Vector3 vector);

/// Turns the short way round at an even rate. The fraction is clamped to [0, 1].
Quaternion Slerp(const Quaternion& from, const Quaternion& to, Fixed fraction);

/// Where an entity stands and which way it faces.
struct Transform {
    Vector3 position;
    Quaternion rotation;

    Vector3 Forward() const { return rotation * kForward; }
    Vector3 Right() const { return rotation * kRight; }
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * local; }
    Vector3 InverseTransformPoint(Vector3 world) const { return rotation.Inverse() * (world - position); }
};

}  // namespace vandoria::lockstep
