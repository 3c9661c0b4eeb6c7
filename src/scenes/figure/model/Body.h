#pragma once

#include "platform/engine/graphics/Mesh.h"

namespace vandoria::figure {

/// Its parts are the kit, the skin and the boots.
MeshPtr BareBodyMesh();
/// The patch on the back of the shirt.
MeshPtr NumberMesh();
/// Takes the kit's picture.
MeshPtr LongSleevesMesh();
/// The first part takes the gloves' colour and the second is white.
MeshPtr GlovesMesh();
MeshPtr ArmbandMesh();
/// A picture's worth round each forearm.
MeshPtr TattooMesh();

}  // namespace vandoria::figure
