/*
 * Spaces knots by index and not by distance: three points lie at 0, 0.5 and 1 along the ribbon.
 */
#include "platform/engine/effects/LineRenderer.h"

namespace vandoria {

void LineRenderer::Paint(Painter& painter) const {
    if (points.size() < 2) return;
    std::vector<Knot> knots;
    for (const Vec3& point : points) {
        knots.push_back({point, static_cast<float>(knots.size()) / static_cast<float>(points.size() - 1)});
    }
    PaintThrough(knots, painter);
}

}  // namespace vandoria
