#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Maths.h"

namespace vandoria {

/// This frame's step of an animator's parameter toward `goal`.
inline float Smoothed(float value, float goal) {
    constexpr float kResponse = 10;
    return Lerp(value, goal, kResponse * Time::Delta());
}

}  // namespace vandoria
