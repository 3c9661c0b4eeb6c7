#pragma once

#include "platform/engine/Texture.h"
#include "platform/engine/graphics/Mesh.h"
#include "scenes/looks/Looks.h"

/// The pictures on the figure. Hair on the face is drawn in white, to be tinted.
namespace vandoria::figure {

/// A kit's picture is the shirt, unrolled from the middle of the back, above a row of plain colours.
enum class Swatch { Shirt, Trim, Shorts, Socks, White, Count };

inline constexpr UvRect kShirtArea{{0, 0.02f}, {1, 0.72f}};
UvRect SpotOf(Swatch swatch);

TexturePtr PaintKit(const looks::Kit& kit);
/// From 0 to 99, in white with a dark edge, which shows on every kit.
TexturePtr PaintNumber(int number);
TexturePtr PaintTattoo(looks::Tattoo tattoo);

TexturePtr PaintEyes(const looks::Eyes& eyes);
TexturePtr PaintClosedEyes();
TexturePtr PaintMouth(looks::Mouth mouth);
TexturePtr PaintBrows(looks::Brows brows);
TexturePtr PaintBeard(looks::Beard beard);
TexturePtr PaintGlasses(looks::Glasses glasses, looks::Rgb colour);

TexturePtr PaintShadow();

}  // namespace vandoria::figure
