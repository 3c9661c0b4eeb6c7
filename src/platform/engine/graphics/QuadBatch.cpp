/*
 * Turns each quad to the painter's eye and adds them all in one call.
 */
#include "platform/engine/graphics/QuadBatch.h"

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

void QuadBatch::Paint(Painter& painter) const {
    const Mat4 world = Object().WorldMatrix();
    const Viewpoint& eye = painter.Eye();
    std::vector<Vertex> corners;
    corners.reserve(quads.size() * 4);
    for (const Quad& quad : quads) {
        // Taken from the eye alone, so the object's scale spreads the quads without enlarging
        // them.
        const Vec3 up = eye.up * (quad.size.y / 2);
        const Vec3 foot = world * Vec4(quad.position, 1);
        AppendQuad(corners, foot + up, eye.right * (quad.size.x / 2), up, quad.colour, quad.uv);
    }
    painter.AddQuads(material, corners);
}

}  // namespace vandoria
