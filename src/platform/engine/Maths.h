#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: X is right, Y is up and Z is forward. Angles are in degrees.
namespace vandoria {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and opacity, each from 0 to 1.
using Colour = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kClear{0, 0, 0, 0};

/// `Rgb(0xFAC20E)`
constexpr Colour Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

constexpr Colour WithAlpha(Colour colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Stops at `from` and `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Rolls about Z, then pitches about X, then yaws about Y. A positive pitch looks down, a positive yaw to the right.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
/// The rotation whose forward is `direction`; none for a zero vector.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
/// Along the shorter arc.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace vandoria
