#pragma once

#include <vector>

#include "platform/engine/graphics/RendererData.h"
#include "platform/render/Frame.h"
#include "platform/render/gl/GlObject.h"

namespace vandoria::render {

/// The screen-copy pass: once the frame is drawn, it shrinks the window's picture into the pass's destination, reads it
/// back for whoever sends it on, and draws the overlay into its corner.
class ScreenCopy {
public:
    /// Does nothing unless the first pass of the engine's `RendererData` is on and has a destination.
    void Draw(const Frame& frame);

private:
    void Resize(int width, int height);
    void ReadInto(Texture& destination);

    GlFramebuffer framebuffer;
    GlRenderbuffer colour;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bottomUp;
};

/// Fits the window's picture of that size into the destination's: where it goes, in the destination's pixels.
struct CopyArea {
    int x, y, width, height;
};
CopyArea FitCopy(const CopyMaterial& material, int width, int height);
/// Draws the overlay, at its own proportions, into the bottom left corner of the picture, top row first.
void DrawOverlay(const CopyMaterial& material, Texture& picture);

}  // namespace vandoria::render
