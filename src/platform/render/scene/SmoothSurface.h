#pragma once

#include "platform/render/gl/GlObject.h"

namespace vandoria::render {

/// Colour and depth to draw into, with several samples a pixel to smooth the edges.
class SmoothSurface {
public:
    SmoothSurface(int width, int height, GLenum colourFormat);

    void Bind() const;
    /// Averages the samples into a framebuffer of the same size and format.
    void ResolveInto(GLuint destination) const;

    const int width;
    const int height;

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer colour;
    GlRenderbuffer depth;
};

}  // namespace vandoria::render
