#pragma once

#include "platform/engine/Texture.h"

namespace vandoria {

/// Art from the text of an SVG document; nothing when it has no viewBox.
TexturePtr ParseArt(const std::string& svg);

}  // namespace vandoria
