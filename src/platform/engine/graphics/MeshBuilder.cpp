/*
 * Turns shapes into indexed triangles. Every shape ends in `Grid`, which adds vertices, joins them
 * into faces and then smooths the normals; round shapes get there by revolving a profile of radius
 * and height pairs, from top to bottom. Tint, placing, mapping and weights go into the vertices as
 * they are added, so a later setting leaves earlier shapes alone. Normals are shared only within
 * one grid, which keeps the edges of a box hard.
 */
#include "platform/engine/graphics/MeshBuilder.h"

#include <array>
#include <map>
#include <span>

#include <glm/gtc/quaternion.hpp>

namespace vandoria {
namespace {

/// Vertices nearer to each other than this are one point of a surface.
constexpr float kWeldDistance = 1e-4f;

// Numbers the cell that a position falls in, as 0.50003 gives 5000, so that copies of a vertex
// along a seam can be looked up as one.
std::array<long, 3> WeldKey(Vec3 position) {
    const Vec3 cell = position / kWeldDistance;
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

/// Axes whose Y runs along `direction`.
glm::mat3 AxesAlong(Vec3 direction) {
    // Two ends at the same point leave no direction, and normalising it would give NaN.
    const Vec3 y = glm::length(direction) > 0 ? glm::normalize(direction) : kUp;
    // The second axis must not run along `y`, or the cross product would vanish.
    const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.9f ? kForward : kUp));
    return {x, y, glm::cross(x, y)};
}

/// Adds points of a circle in a lathe's profile; the angles are shares of the way from its top to its bottom.
void AppendArc(std::vector<Vec2>& profile, float height, float radius, Vec2 span, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * Lerp(span.x, span.y, static_cast<float>(i) / static_cast<float>(steps));
        profile.emplace_back(radius * std::sin(angle), height + radius * std::cos(angle));
    }
}

}  // namespace

Vec3 AroundY(float turn) {
    // Dropping whole turns makes 1 give the very same point as 0, so a revolved surface closes
    // exactly.
    const float angle = 2 * kPi * (turn - std::floor(turn));
    return {std::sin(angle), 0, -std::cos(angle)};
}

MeshBuilder& MeshBuilder::Tint(Colour colour) {
    tint = colour;
    return *this;
}

MeshBuilder& MeshBuilder::Place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    placing = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(eulerDegrees)), scale);
    return *this;
}

MeshBuilder& MeshBuilder::Part(size_t index) {
    part = index;
    // Parts only grow in number. One that is skipped stays an empty list, so that the later ones
    // still match their materials.
    if (part >= mesh.parts.size()) mesh.parts.resize(part + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Joint(uint8_t joint) {
    weights = {.joint = joint};
    return *this;
}

MeshBuilder& MeshBuilder::Map(UvRect uv) {
    mapping = uv;
    return *this;
}

MeshBuilder& MeshBuilder::Sides(int count) {
    sides = std::max(count, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The corners come clockwise, so the lower row is `d`, `c` to run from left to right like the
    // upper one.
    const Vec3 corners[2][2] = {{a, b}, {d, c}};
    return Grid(1, 1, [&](int column, int row) {
        return Vertex{.position = corners[row][column], .uv = {column, row}, .weights = weights};
    });
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    for (const Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // On the top and bottom faces `kUp` would run along the normal and give no sideways
        // direction.
        const Vec3 top = normal.y == 0 ? kUp : kForward;
        const Vec3 middle = centre + normal * size / 2.0f;
        const Vec3 right = glm::cross(normal, top) * size / 2.0f;
        const Vec3 up = top * size / 2.0f;
        Quad(middle - right + up, middle + right + up, middle + right - up, middle - right - up);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, Vec3 radii) {
    std::vector<Vec2> profile;
    // Half as many steps from pole to pole as there are sides around: 12 sides give 6 steps, so
    // both are 30 degrees apart.
    AppendArc(profile, 0, 1, {0, 1}, (sides + 1) / 2);
    return Revolve(profile, centre, {kRight * radii, kUp * radii, kForward * radii});
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const int steps = std::max(sides / 4, 2);
    std::vector<Vec2> profile;
    AppendArc(profile, glm::distance(from, to), toRadius, {0, 0.5f}, steps);
    // The faces between the last row of the upper cap and the first row of this one form the
    // barrel.
    AppendArc(profile, 0, fromRadius, {0.5f, 1}, steps);
    return Revolve(profile, from, AxesAlong(to - from));
}

MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    return Revolve({{toRadius, glm::distance(from, to)}, {fromRadius, 0}}, from, AxesAlong(to - from));
}

MeshBuilder& MeshBuilder::Revolve(const std::vector<Vec2>& profile, Vec3 origin, const glm::mat3& axes) {
    const int rows = static_cast<int>(profile.size()) - 1;
    // The last column repeats the positions of the first with a u of 1 instead of 0, or the
    // picture would run backwards across the seam.
    return Grid(sides, rows, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(sides, rows);
        const Vec3 point = AroundY(uv.x) * profile[row].x + kUp * profile[row].y;
        return Vertex{.position = origin + axes * point, .uv = uv, .weights = weights};
    });
}

MeshBuilder& MeshBuilder::Grid(int columns, int rows, const GridPoint& point) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            AddVertex(point(column, row));
            // From the second row and column on, each vertex completes a quad. With 2 columns, the
            // one at row 1, column 1 is number 4 and `above` is 1, so the quad is 0, 1, 4, 3.
            if (row == 0 || column == 0) continue;
            const uint32_t here = first + row * (columns + 1) + column;
            const uint32_t above = here - columns - 1;
            AddFace(above - 1, above, here);
            AddFace(above - 1, here, here - 1);
        }
    }
    // Has to wait for the last face, as a normal is a sum over all faces around its point.
    ShareNormals(first);
    return *this;
}

void MeshBuilder::AddVertex(Vertex vertex) {
    vertex.position = placing * Vec4(vertex.position, 1);
    // A normal from the grid's callback is dropped, since the faces add theirs up from zero.
    vertex.normal = Vec3(0);
    vertex.uv = glm::mix(mapping.topLeft, mapping.bottomRight, vertex.uv);
    vertex.colour *= tint;
    mesh.vertices.push_back(vertex);
}

void MeshBuilder::AddFace(uint32_t a, uint32_t b, uint32_t c) {
    // A mirroring scale turns the winding round, which would show the surface from its back.
    if (glm::determinant(placing) < 0) std::swap(b, c);
    const Vec3 side = mesh.vertices[b].position - mesh.vertices[a].position;
    const Vec3 otherSide = mesh.vertices[c].position - mesh.vertices[a].position;
    const Vec3 normal = glm::cross(side, otherSide);
    // Leaves out slivers, such as the half of each quad that collapses at a sphere's pole or a
    // cone's tip. Their directions cannot be normalised.
    if (glm::length(normal) <= kWeldDistance * (glm::length(side) + glm::length(otherSide))) return;

    // Weighed by its angle at each corner, a face counts the same however its quad was split.
    const uint32_t corners[] = {a, b, c, a, b};
    for (int i = 0; i < 3; ++i) {
        Vertex& vertex = mesh.vertices[corners[i]];
        const Vec3 next = glm::normalize(mesh.vertices[corners[i + 1]].position - vertex.position);
        const Vec3 previous = glm::normalize(mesh.vertices[corners[i + 2]].position - vertex.position);
        // Rounding can take the dot product just past 1, where `acos` gives NaN.
        vertex.normal += glm::normalize(normal) * std::acos(glm::clamp(glm::dot(next, previous), -1.0f, 1.0f));
        mesh.parts[part].push_back(corners[i]);
    }
}

void MeshBuilder::ShareNormals(size_t firstVertex) {
    const auto vertices = std::span(mesh.vertices).subspan(firstVertex);
    std::map<std::array<long, 3>, Vec3> sums;
    for (const Vertex& vertex : vertices) sums.try_emplace(WeldKey(vertex.position), 0).first->second += vertex.normal;
    for (Vertex& vertex : vertices) {
        const Vec3 sum = sums[WeldKey(vertex.position)];
        // A vertex whose faces were all left out has no sum, so it points up.
        vertex.normal = glm::length(sum) > 0 ? glm::normalize(sum) : kUp;
    }
}

}  // namespace vandoria
