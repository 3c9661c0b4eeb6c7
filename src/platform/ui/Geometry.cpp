/*
 * Measures distance to a rounded rectangle, inverts affine maps and finds the upright box around a
 * mapped rectangle.
 */
#include "platform/ui/Geometry.h"

namespace vandoria {

float DistanceOutside(const Area& area, float radius, Vec2 point) {
    // In a 100 by 100 area with radius 10, a point 60 right of the centre gives (20, -40), so the
    // distance is 20 - 10 = 10.
    const Vec2 beyond = glm::abs(point - area.Centre()) - area.Size() / 2.0f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + glm::min(glm::max(beyond.x, beyond.y), 0.0f) - radius;
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Area Affine::Around(const Area& area) const {
    const Vec2 centre = (*this)(area.Centre());
    const Vec2 reach = (glm::abs(x) * area.Size().x + glm::abs(y) * area.Size().y) / 2.0f;
    return {centre - reach, centre + reach};
}

}  // namespace vandoria
