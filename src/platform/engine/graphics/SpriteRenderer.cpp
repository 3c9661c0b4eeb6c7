/*
 * Paints one quad, cut off at `fill`, in the object's plane or turned to the eye at the object's
 * scale.
 */
#include "platform/engine/graphics/SpriteRenderer.h"

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

void SpriteRenderer::Paint(Painter& painter) const {
    const Mat4 world = Object().WorldMatrix();
    const Vec3 right = size.x * (facesCamera ? painter.Eye().right * glm::length(world[0]) : Vec3(world[0]));
    const Vec3 up = size.y * (facesCamera ? painter.Eye().up * glm::length(world[1]) : Vec3(world[1]));
    const float shown = Clamp01(fill);
    // With `fill` at 0.25 and the pivot central, this moves 0.375 widths left, which keeps the
    // left edge in place.
    const Vec3 centre = Vec3(world[3]) + right * (shown / 2 - pivot.x) + up * (0.5f - pivot.y);

    std::vector<Vertex> corners;
    AppendQuad(corners, centre, right * (shown / 2), up / 2.0f, kWhite, {.bottomRight = {shown, 1}});
    painter.AddQuads(material, corners);
}

}  // namespace vandoria
