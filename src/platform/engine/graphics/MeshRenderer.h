#pragma once

#include "platform/engine/graphics/Skeleton.h"
#include "platform/engine/graphics/Visual.h"

namespace vandoria {

/// Shows a mesh at its object, or bent by a skeleton.
class MeshRenderer : public Visual {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {})
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    void Paint(Painter& painter) const override;

    MeshPtr mesh;
    /// One for each part of the mesh.
    std::vector<Material> materials;
    Ref<Skeleton> skeleton;
};

}  // namespace vandoria
