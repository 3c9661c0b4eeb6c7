#pragma once

#include "platform/render/FrameStatistics.h"
#include "platform/render/TextureCache.h"

namespace vandoria::render {

/// What a pass is given. It finds the window's picture bound with the whole viewport, premultiplied blending on, and
/// the depth test, the scissor and culling off; it leaves them so.
struct Frame {
    int width;
    int height;
    TextureCache& textures;
    FrameStatistics& statistics;
};

}  // namespace vandoria::render
