#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vandoria {

/// A picture as plain data. The renderer keeps its own copy for as long as this lives.
struct Texture {
    enum class Kind {
        Pixels,
        /// An SVG document, drawn at whatever size it is shown. `width` and `height` give its proportions.
        Art,
        /// What a camera draws into.
        RenderTarget,
    };

    Kind kind = Kind::Pixels;
    int width = 0;
    int height = 0;
    /// RGBA with straight alpha, top row first.
    std::vector<uint8_t> pixels;
    std::string svg;
    /// Raise it after a change, so that the renderer takes the picture again.
    int revision = 0;

    float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1; }
};

/// Pictures are shared; an empty pointer is no picture.
using TexturePtr = std::shared_ptr<Texture>;

/// `Art("icons/coin")` is assets/art/icons/coin.svg, read once. Throws when there is no such file.
TexturePtr Art(const std::string& name);

}  // namespace vandoria
