/*
 * Hands its mesh, materials and placing to the painter, if there is a mesh.
 */
#include "platform/engine/graphics/MeshRenderer.h"

namespace vandoria {

void MeshRenderer::Paint(Painter& painter) const {
    if (mesh) painter.AddMesh(mesh, materials, Object().WorldMatrix(), skeleton.Get());
}

}  // namespace vandoria
