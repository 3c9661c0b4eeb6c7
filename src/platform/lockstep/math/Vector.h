#pragma once

#include "platform/lockstep/math/Fixed.h"

namespace vandoria::lockstep {

/// As a point or direction on the ground, `x` is the world's X and `y` the world's Z.
struct Vector2 {
    Fixed x, y;

    Fixed Length() const;
    /// The zero vector stays zero.
    Vector2 Normalized() const;
    /// Counter-clockwise.
    Vector2 Rotated(Fixed radians) const;

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, Fixed scale) { return {v.x * scale, v.y * scale}; }
};

/// X is right, Y is up and Z is forward.
struct Vector3 {
    Fixed x, y, z;

    static constexpr Vector3 OnGround(Vector2 point, Fixed height = 0) { return {point.x, height, point.y}; }
    constexpr Vector2 XZ() const { return {x, z}; }
    constexpr void SetXZ(Vector2 point) { *this = OnGround(point, y); }

    Fixed Length() const;
    /// The zero vector stays zero.
    Vector3 Normalized() const;

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 v, Fixed scale) { return {v.x * scale, v.y * scale, v.z * scale}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
};

inline constexpr Vector3 kRight = {1, 0, 0};
inline constexpr Vector3 kUp = {0, 1, 0};
inline constexpr Vector3 kForward = {0, 0, 1};

constexpr Fixed Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr Fixed Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The fraction is clamped to [0, 1].
constexpr Vector3 Lerp(Vector3 from, Vector3 to, Fixed fraction) {
    return from + (to - from) * Clamp(fraction, 0, 1);
}

inline Fixed Distance(Vector2 a, Vector2 b) {
    return (b - a).Length();
}
inline Fixed Distance(Vector3 a, Vector3 b) {
    return (b - a).Length();
}
inline Fixed GroundDistance(Vector3 a, Vector3 b) {
    return Distance(a.XZ(), b.XZ());
}
inline Vector2 GroundDirection(Vector3 from, Vector3 to) {
    return (to - from).XZ().Normalized();
}

/// In degrees, counter-clockwise positive. The angle from or to a zero vector is 90.
Fixed SignedAngle(Vector2 from, Vector2 to);

}  // namespace vandoria::lockstep
