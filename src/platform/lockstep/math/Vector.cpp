/*
 * Measures, normalizes and turns vectors with the integer root and trigonometry of Fixed, so that
 * no step needs floating point.
 */
#include "platform/lockstep/math/Vector.h"

namespace vandoria::lockstep {
namespace {

/// Squares the raw values, so that a short vector keeps its precision.
Fixed Hypotenuse(std::same_as<Fixed> auto... sides) {
    const auto square = [](std::uint64_t raw) { return raw * raw; };
    // A root halves the 32 fractional bits of the squares back to 16. A side of raw 100 keeps its
    // length here, while its Fixed square would round to 0.
    return Fixed::FromRaw(static_cast<std::int64_t>(IntegerSqrt((square(sides.raw) + ...))));
}

}  // namespace

Fixed Vector2::Length() const {
    return Hypotenuse(x, y);
}

Vector2 Vector2::Normalized() const {
    const Fixed length = Length();
    // A zero length needs no test, since Fixed division by zero gives 0.
    return {x / length, y / length};
}

Vector2 Vector2::Rotated(Fixed radians) const {
    const Fixed sine = Sin(radians);
    const Fixed cosine = Cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Fixed Vector3::Length() const {
    return Hypotenuse(x, y, z);
}

Vector3 Vector3::Normalized() const {
    const Fixed length = Length();
    return {x / length, y / length, z / length};
}

Fixed SignedAngle(Vector2 from, Vector2 to) {
    if (from == Vector2{} || to == Vector2{}) return 90;
    return Atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * kRadiansToDegrees;
}

}  // namespace vandoria::lockstep
