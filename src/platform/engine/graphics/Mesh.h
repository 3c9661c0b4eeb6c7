#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Maths.h"

namespace vandoria {

/// Which joints of a skeleton move a vertex.
struct JointWeights {
    uint8_t joint = 0;
    uint8_t other = 0;
    float otherShare = 0;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    /// From the picture's top left corner.
    Vec2 uv{0};
    Colour colour = kWhite;
    JointWeights weights;
};

/// A piece of a picture, in shares of its size.
struct UvRect {
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};
};

/// Triangles, which run clockwise when seen from the front. A mesh never changes once it is made.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three indices a triangle, in one list for each of the renderer's materials.
    std::vector<std::vector<uint32_t>> parts;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace vandoria
