#pragma once

#include <memory>

#include "platform/engine/Texture.h"
#include "platform/render/FrameStatistics.h"

namespace vandoria::render {

/// Draws the running engine's scenes: first what the cameras see, then the widgets. It needs a current OpenGL ES 3
/// context for all its life.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The size is that of the window's picture, in pixels.
    void Draw(int width, int height);
    /// Waits until the driver has finished drawing.
    void Finish() const;

    /// The frame just drawn. Call it before the window presents it.
    Texture ReadFrame() const;
    const FrameStatistics& Statistics() const { return statistics; }

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
    FrameStatistics statistics;
    int frameWidth = 0;
    int frameHeight = 0;
};

}  // namespace vandoria::render
