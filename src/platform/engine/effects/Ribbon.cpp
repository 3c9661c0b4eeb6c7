/*
 * Builds a strip of quads through the knots, turned to face the eye, with width and colour running
 * from start to end.
 */
#include "platform/engine/effects/Ribbon.h"

namespace vandoria {

void Ribbon::PaintThrough(const std::vector<Knot>& knots, Painter& painter) const {
    const auto edge = [&](size_t i, float side) {
        const auto [position, along] = knots[i];
        // The heading spans both neighbours, or one at the ends. Quads that meet at a knot work
        // out the same edge, so bends leave no gaps.
        const Vec3 heading = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 across = glm::cross(heading, position - painter.Eye().position);
        // A heading of 0, or one straight at the eye, has no sideways direction, so the strip
        // narrows to nothing there.
        const Vec3 unit = glm::length(across) > 0 ? glm::normalize(across) : Vec3(0);
        return Vertex{.position = position + unit * (side - 0.5f) * Lerp(startWidth, endWidth, along),
                      .uv = {along, side},
                      .colour = Lerp(startColour, endColour, along)};
    };

    std::vector<Vertex> corners;
    for (size_t i = 1; i < knots.size(); ++i) {
        corners.insert(corners.end(), {edge(i - 1, 0), edge(i, 0), edge(i, 1), edge(i - 1, 1)});
    }
    painter.AddQuads(material, corners);
}

}  // namespace vandoria
