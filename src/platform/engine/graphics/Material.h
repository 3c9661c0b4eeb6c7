#pragma once

#include "platform/engine/Maths.h"
#include "platform/engine/Texture.h"

namespace vandoria {

enum class Shading {
    Unlit,
    /// In two tones: lit, and in the shade.
    Toon,
};

/// In the order in which they are drawn.
enum class Blending {
    Opaque,
    /// Opaque where the picture is at least half so, and absent elsewhere.
    Cutout,
    /// See-through, for what lies on an opaque surface: markings, shadows, faces. It needs no sorting by distance.
    Decal,
    Alpha,
    Additive,
};

/// How a surface looks: its vertex colours, times `colour`, times `texture`.
struct Material {
    Colour colour = kWhite;
    TexturePtr texture;
    Shading shading = Shading::Unlit;
    Blending blending = Blending::Opaque;
    /// How far the outline stands out, in world units. It follows the normals, so it suits smooth shapes only.
    float outline = 0;
    Colour outlineColour = Rgb(0x1A1433);
    /// Within its blending, a lower order is drawn first. Give a sky or a ground a high one: what is hidden is free.
    int order = 0;
    bool twoSided = false;
    /// Shows through whatever stands in front of it.
    bool onTop = false;
};

}  // namespace vandoria
