#pragma once

#include "platform/engine/graphics/Mesh.h"
#include "scenes/looks/Looks.h"

namespace vandoria::figure {

MeshPtr HairMesh(looks::HairStyle style);
/// The first part is a band of the face to draw on, and the second what stands out from the chin.
MeshPtr BeardMesh(looks::Beard beard);
/// The first part takes the hat's colour and the second is white.
MeshPtr HatMesh(looks::Hat hat);

}  // namespace vandoria::figure
