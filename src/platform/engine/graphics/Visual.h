#pragma once

#include <span>

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Mesh.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

class Skeleton;

/// Where a camera stands and which way it is turned.
struct Viewpoint {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
};

/// Takes down what one camera sees. What shares a picture, shading and blending is drawn in one call, except for
/// meshes with neither skeleton nor outline, which stay in the driver's memory and take a call for each part.
class Painter {
public:
    virtual const Viewpoint& Eye() const = 0;

    /// A skeleton takes the place of `world`. A part without a material is left out.
    virtual void AddMesh(const MeshPtr& mesh, std::span<const Material> materials, const Mat4& world,
                         const Skeleton* skeleton) = 0;

    /// Four vertices a quad, clockwise, in world space. Both sides show.
    virtual void AddQuads(const Material& material, std::span<const Vertex> corners) = 0;

protected:
    ~Painter() = default;
};

/// Something that cameras see while it is live.
class Visual : public Component {
public:
    virtual void Paint(Painter& painter) const = 0;
};

/// Adds the corners of the quad that reaches `right` and `up` from its centre.
void AppendQuad(std::vector<Vertex>& corners, Vec3 centre, Vec3 right, Vec3 up, Colour colour, UvRect uv = {});

}  // namespace vandoria
