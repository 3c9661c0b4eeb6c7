#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Texture.h"

// None of this needs a window, and any thread may call it.
namespace vandoria::render {

inline constexpr int kMaxPictureSide = 4096;

/// Reads a PNG or JPEG file's bytes. Gives nothing for anything else, for a damaged file, and for a picture with a
/// side over `kMaxPictureSide`, which is refused before any memory is set aside for it.
TexturePtr DecodePicture(std::string_view bytes);

/// Draws one of our own SVG documents `width` pixels wide, in its own proportions. Throws when it cannot be read.
Texture RasteriseSvg(std::string_view svg, int width);

/// The next of a series of sizes that doubles every `stepsPerDoubling`.
float RoundUpInSteps(float size, float stepsPerDoubling);

/// Multiplies each colour by its alpha, as the passes blend.
void Premultiply(Texture& picture);

/// The bytes of a PNG file.
std::string EncodePng(const Texture& picture);
/// Throws when the file cannot be written.
void WritePng(const Texture& picture, const std::string& path);

}  // namespace vandoria::render
