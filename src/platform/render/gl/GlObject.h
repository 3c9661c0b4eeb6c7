/*
 * Ties the life of a driver object to a C++ object: it is generated on construction, deleted on
 * destruction, and can be moved but not copied.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace vandoria::render {

/// Owns one OpenGL object, and reads as its name. The context must outlive it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    // The source keeps 0, which the delete functions ignore.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The old object passes to `other`, whose destructor deletes it.
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace vandoria::render
