#pragma once

#include <optional>

#include "platform/engine/graphics/MeshRenderer.h"

namespace vandoria {

enum class SocketBody {
    hair,
    eyebrows,
    mouth,
    beard,
    number,
    brand,
    gloves,
    tatoo,
    nameprop,
    sleeves,
    glasses,
    hat,
    shirtprop,
    bodytype,
};

/// One of the things that a socket of a figure can hold.
class PropMesh : public Component {
public:
    explicit PropMesh(SocketBody socket) : socket(socket) {}

    /// Shows it in that variation, which wraps around, and returns the one in use. A negative id changes nothing and
    /// returns nothing.
    std::optional<int> SetupComp(int newId);

    const SocketBody socket;
    /// Each has a material for every part of the mesh.
    std::vector<std::vector<Material>> variations;
    int currentID = 0;
    Ref<MeshRenderer> renderer;

protected:
    void OnEnable() override { SetupComp(currentID); }
};

/// A prop that keeps its shape: glasses, a hat, something on the shirt.
class PropMeshStatic : public PropMesh {
public:
    using PropMesh::PropMesh;
};

}  // namespace vandoria
