/*
 * Shapes tubes from lists of cross-sections, and makes mirrored pairs. Sweep gives each section
 * one row of the grid and takes its vertices from OnSection, so a list needs at least two
 * sections.
 */
#include "scenes/figure/model/Sculptor.h"

namespace vandoria::figure {

Vertex OnSection(const Sections& sections, int index, float turn, float swell) {
    const int last = static_cast<int>(sections.size()) - 1;
    const Section& section = sections[index];
    // Taking the heading from both neighbours spreads a bend over the tube; at an end, the section
    // itself stands in for the missing one. Those centres must differ and the heading must not run
    // along kRight, or there is nothing to normalise.
    const Vec3 heading =
        glm::normalize(sections[std::min(index + 1, last)].centre - sections[std::max(index - 1, 0)].centre);
    const Vec3 depth = glm::normalize(glm::cross(heading, kRight));
    const Vec3 across = glm::cross(depth, heading);
    const Vec3 around = AroundY(turn);
    const Vec2 radii = section.radii + swell;
    return {.position = section.centre + across * around.x * radii.x + depth * around.z * radii.y,
            .uv = {turn, static_cast<float>(index) / static_cast<float>(last)},
            .colour = Colour(Vec3(section.brightness), 1),
            .weights = section.weights};
}

Sculptor& Sculptor::Sweep(int sideCount, const Sections& sections) {
    Grid(sideCount, static_cast<int>(sections.size()) - 1, [&](int column, int row) {
        return OnSection(sections, row, static_cast<float>(column) / static_cast<float>(sideCount));
    });
    return *this;
}

Sculptor& Sculptor::BothSides(const std::function<void(Side)>& model) {
    for (const Side side : kSides) {
        // The mirroring lives in the placement, so a model that calls Place itself would lose it.
        // A placement set earlier is lost as well.
        Place(Vec3(0), Vec3(0), {Sign(side), 1, 1});
        model(side);
    }
    Place(Vec3(0));
    return *this;
}

}  // namespace vandoria::figure
