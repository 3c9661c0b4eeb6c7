#pragma once

#include "platform/engine/Maths.h"
#include "simulation/records/Types.h"

// From the simulation's fixed point to the engine's floats.
namespace vandoria {

inline Vec2 ToEngine(const sim::Vector2& v) {
    return {v.x.ToFloat(), v.y.ToFloat()};
}

inline Vec3 ToEngine(const sim::Vector3& v) {
    return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()};
}

inline Quat ToEngine(const sim::Quaternion& q) {
    return {q.w.ToFloat(), q.x.ToFloat(), q.y.ToFloat(), q.z.ToFloat()};
}

}  // namespace vandoria
