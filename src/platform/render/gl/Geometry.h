#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/render/FrameStatistics.h"
#include "platform/render/gl/GlObject.h"

namespace vandoria::render {

/// A field of a vertex. Its place in the list is its `layout(location)`; bytes are read as 0 to 1.
struct Attribute {
    int components;
    size_t offset;
    GLenum type = GL_FLOAT;
};

/// Indexed triangles in the driver's memory.
class Geometry {
public:
    Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// `usage` is `GL_STREAM_DRAW` for what is replaced every frame.
    void Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indices, GLenum usage);
    /// Draws `count` indices, from `first`, with the shader in use.
    void Draw(size_t first, size_t count, FrameStatistics& statistics) const;

private:
    GlVertexArray layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
};

}  // namespace vandoria::render
