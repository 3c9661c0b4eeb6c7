/*
 * Maps linear progress to eased progress with stateless arithmetic; an Out curve is its In curve
 * run backwards and upside down.
 */
#include "platform/engine/time/Ease.h"

#include <cmath>

#include "platform/engine/Maths.h"

namespace vandoria {
namespace {

/// Overshoots by a tenth.
float Back(float t) {
    constexpr float kPull = 1.70158f;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three bounces, each a quarter as high as the one before.
float Bounce(float t) {
    float x = t * 2.75f;
    // Each pass moves x to the middle of the next, half as wide arc. For t = 0.5, x goes from
    // 1.375 to -0.125 with halfWidth 0.5, which gives about 0.766.
    float halfWidth = 1;
    for (; x > halfWidth && halfWidth > 0.125f; halfWidth /= 2) x -= 1.5f * halfWidth;
    return 1 + x * x - halfWidth * halfWidth;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Pins both ends exactly; OutElastic alone would end slightly off 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi / 0.15f);
    }
    return t;
}

}  // namespace vandoria
