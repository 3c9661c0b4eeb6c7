#pragma once

#include <map>

#include <glm/ext/vector_uint4_sized.hpp>

#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Shader.h"
#include "platform/ui/Arrangement.h"

namespace vandoria::render {

/// Collects a frame's triangles, and draws each run that shares a material and a clip with one call.
class Batch {
public:
    struct Vertex {
        /// On the screen.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        glm::u8vec4 colour;
    };

    struct Material {
        /// With none, only the vertices' colours are drawn, which costs a software driver far less.
        GLuint texture = 0;
        bool repeats = false;
        bool opaque = false;

        bool operator==(const Material&) const = default;
    };

    Batch();

    void Clear();
    void SetClip(const Clip& value) { clip = value; }
    /// A convex polygon.
    void Add(const Material& material, std::span<const Vertex> polygon);
    void Draw(Vec2 screenSize, FrameStatistics& statistics);

private:
    struct Run {
        Material material;
        Clip clip;
        size_t first = 0;
        size_t count = 0;
    };

    void Prepare(const Run& run, Vec2 screenSize);
    const Shader& ShaderFor(const Run& run);

    Clip clip;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    Geometry geometry;
    std::map<std::vector<std::string>, Shader> shaders;
    GlObject<glGenSamplers, glDeleteSamplers> repeating;
};

}  // namespace vandoria::render
