#pragma once

#include <string>

#include "platform/engine/Texture.h"
#include "platform/ui/Geometry.h"

namespace vandoria {

/// What a tracked face is drawn with: a picture, tinted, over a part of the face's box.
struct FaceMaterial {
    std::string name;
    TexturePtr picture;
    Colour colour = kWhite;
    /// In shares of the face's box from its bottom left corner, Y up; it may reach beyond the box, as a hat does.
    Area place{Vec2(0), Vec2(1)};
};

}  // namespace vandoria
