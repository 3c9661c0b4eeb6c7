#pragma once

#include <cstdint>

#include "platform/engine/Texture.h"

namespace vandoria::rtc {

/// What stands in for a player without a camera: a smiling figure before a plain wall of the colour 0xRRGGBB.
Texture PaintPortrait(int width, int height, uint32_t wallColour);

}  // namespace vandoria::rtc
