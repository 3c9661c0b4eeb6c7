#pragma once

#include <functional>

#include <glm/mat3x3.hpp>

#include "platform/engine/graphics/Mesh.h"

namespace vandoria {

/// Puts a mesh together from shapes. A setting holds for the shapes that follow it.
///
///     MeshBuilder().Tint(kWhite).Capsule({0, 0, 0}, {0, 2, 0}, 0.1f, 0.1f).Tint(kRed).Sphere(top, Vec3(0.2f)).Build()
class MeshBuilder {
public:
    /// The vertex in a column and row of a grid. Seen from the front, columns run to the right and rows downward.
    using GridPoint = std::function<Vertex(int column, int row)>;

    MeshBuilder& Tint(Colour colour);
    /// Replaces the previous placing.
    MeshBuilder& Place(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
    /// Which of the renderer's materials the shapes take.
    MeshBuilder& Part(size_t index);
    /// The joint that the shapes follow. A grid gives each vertex weights of its own.
    MeshBuilder& Joint(uint8_t joint);
    /// The piece of the picture that each shape is mapped to.
    MeshBuilder& Map(UvRect uv);
    /// How many sides round shapes have.
    MeshBuilder& Sides(int count);

    /// Clockwise from the top left corner.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshBuilder& Box(Vec3 centre, Vec3 size);
    MeshBuilder& Sphere(Vec3 centre, Vec3 radii);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    /// Open at both ends; a radius of 0 gives a cone.
    MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    /// A smooth surface through `columns` + 1 by `rows` + 1 vertices. It works out their normals.
    MeshBuilder& Grid(int columns, int rows, const GridPoint& point);

    MeshPtr Build() const { return std::make_shared<Mesh>(mesh); }

private:
    MeshBuilder& Revolve(const std::vector<Vec2>& profile, Vec3 origin, const glm::mat3& axes);
    void AddVertex(Vertex vertex);
    void AddFace(uint32_t a, uint32_t b, uint32_t c);
    void ShareNormals(size_t firstVertex);

    Mesh mesh{.parts = {{}}};
    Colour tint = kWhite;
    Mat4 placing{1};
    size_t part = 0;
    JointWeights weights;
    UvRect mapping;
    int sides = 12;
};

/// The point of a circle about the Y axis, from behind (0) past the right (0.25) and the front (0.5).
Vec3 AroundY(float turn);

}  // namespace vandoria
