/*
 * Builds painted shapes whose light and shade are vertex colours. The shape functions append to a
 * MeshBuilder that one caller can pass to several calls in turn, and AddMesh then builds it into a
 * mesh on a new child object. AddBlock makes its sides with AddFade.
 */
#include "scenes/stadium/scenery/Shapes.h"

namespace vandoria::stadium {

Colour Darker(Colour colour, float share) {
    constexpr Colour kShade = Rgb(0x1A1450);
    return Lerp(colour, WithAlpha(kShade, colour.a), share);
}

MeshRenderer& AddMesh(SceneObject& parent, std::string name, const MeshBuilder& shapes, Material material) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(shapes.Build(), std::move(material));
}

void AddBlock(MeshBuilder& shapes, Vec3 low, Vec3 high, Colour colour) {
    // The corners run round the top, so sides 0 and 2 face along Z and take the deeper shade of
    // 0.3, while 1 and 3 face along X and take 0.18. No underside is drawn.
    const Vec3 corners[] = {{low.x, high.y, high.z}, high, {high.x, high.y, low.z}, {low.x, high.y, low.z}};
    shapes.Tint(colour).Quad(corners[0], corners[1], corners[2], corners[3]).Tint(kWhite);
    for (int side = 0; side < 4; ++side) {
        const float shade = side % 2 ? 0.18f : 0.3f;
        AddFade(shapes, corners[(side + 1) % 4], corners[side], kUp * (low.y - high.y), Darker(colour, shade),
                Darker(colour, shade + 0.18f));
    }
}

void AddFade(MeshBuilder& shapes, Vec3 from, Vec3 to, Vec3 across, Colour first, Colour second) {
    shapes.Grid(1, 1, [&](int column, int row) {
        return Vertex{.position = (column ? to : from) + (row ? across : Vec3(0)), .colour = row ? second : first};
    });
}

void AddStroke(MeshBuilder& shapes, const std::vector<Vec3>& path, float width, Colour colour) {
    constexpr float kFeather = 0.016f;
    const float half = width / 2;
    // The two outer rows are transparent: a width of 0.3 is solid to 0.134 from the middle and
    // gone at 0.166.
    const float offsets[] = {half + kFeather, half - kFeather, kFeather - half, -half - kFeather};
    const int last = static_cast<int>(path.size()) - 1;
    shapes.Grid(last, 3, [&](int column, int row) {
        // An end point has one neighbour, so the path needs at least two distinct points.
        const Vec3 along = glm::normalize(path[std::min(column + 1, last)] - path[std::max(column - 1, 0)]);
        return Vertex{.position = path[column] + glm::cross(along, kUp) * offsets[row],
                      .colour = row % 3 ? colour : WithAlpha(colour, 0)};
    });
}

}  // namespace vandoria::stadium
