/*
 * Records a vertex layout once, in a vertex array, then refills and draws the two buffers tied to
 * it. The constructor binds the array first, so that it remembers the index buffer and the source
 * of each attribute; uploading and drawing only have to bind it again.
 */
#include "platform/render/gl/Geometry.h"

namespace vandoria::render {

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes.size()), vertexBytes.data(), usage);
    // The vertex array brings its index buffer along, so only GL_ARRAY_BUFFER needed binding
    // above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(size_t first, size_t count, FrameStatistics& statistics) const {
    if (count == 0) return;
    glBindVertexArray(layout);
    // The offset counts bytes: a `first` of 6 starts 24 bytes into the index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    statistics.CountDraw(static_cast<int>(count / 3));
}

}  // namespace vandoria::render
