/*
 * Holds a multisampled colour and depth buffer to draw into, and averages the colour into an
 * ordinary framebuffer afterwards. Bind comes before drawing, ResolveInto after it.
 */
#include "platform/render/scene/SmoothSurface.h"

namespace vandoria::render {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int kSamples = 4;

void Attach(GLuint buffer, GLenum attachment, GLenum format, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

SmoothSurface::SmoothSurface(int width, int height, GLenum colourFormat) : width(width), height(height) {
    // Attach works on whichever framebuffer is bound, so this one has to be bound first.
    Bind();
    Attach(colour, GL_COLOR_ATTACHMENT0, colourFormat, width, height);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height);
}

void SmoothSurface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void SmoothSurface::ResolveInto(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Resolving allows no scaling, so both rectangles are equal. Depth is not copied, and
    // `destination` stays bound for drawing.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace vandoria::render
