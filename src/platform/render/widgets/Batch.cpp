/*
 * Gathers convex polygons into shared vertex and index lists, and notes a run wherever the
 * material or clip changes. `Draw` uploads the lists once, then sets the scissor, blending,
 * texture and shader for each run before drawing its span of indices. Runs keep the order in which
 * polygons were added, so later ones paint over earlier ones.
 */
#include "platform/render/widgets/Batch.h"

namespace vandoria::render {

Batch::Batch()
    : geometry(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                                {2, offsetof(Vertex, uv)},
                                {4, offsetof(Vertex, colour), GL_UNSIGNED_BYTE}}) {
    // A sampler's default minifying filter expects mipmaps, and a texture without them would not
    // be sampled properly.
    glSamplerParameteri(repeating, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Batch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void Batch::Add(const Material& material, std::span<const Vertex> polygon) {
    if (polygon.size() < 3) return;
    // Only the last run is compared, as joining an earlier one would change what lies on top.
    if (runs.empty() || runs.back().material != material || runs.back().clip != clip) {
        runs.push_back({material, clip, indices.size()});
    }
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first point: four points give 0, 1, 2 and 0, 2, 3.
    for (uint32_t last = first + 2; last < vertices.size(); ++last)
        indices.insert(indices.end(), {first, last - 1, last});
    runs.back().count = indices.size() - runs.back().first;
}

void Batch::Draw(Vec2 screenSize, FrameStatistics& statistics) {
    geometry.Upload(std::as_bytes(std::span(vertices)), indices, GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const Run& run : runs) {
        Prepare(run, screenSize);
        geometry.Draw(run.first, run.count, statistics);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBindSampler(0, 0);
}

void Batch::Prepare(const Run& run, Vec2 screenSize) {
    const glm::ivec2 low = glm::round(run.clip.area.min);
    const glm::ivec2 high = glm::round(run.clip.area.max);
    // Both edges are rounded before subtracting, so clips that share an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    (run.material.opaque && run.clip.radius <= 0 ? glDisable : glEnable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, run.material.texture);
    glBindSampler(0, run.material.repeats ? GLuint{repeating} : 0);

    const Shader& shader = ShaderFor(run);
    shader.Use();
    shader.Set("screenSize", screenSize);
    if (run.clip.radius <= 0) return;
    shader.Set("maskCentre", run.clip.rounded.Centre());
    shader.Set("maskReach", run.clip.rounded.Size() / 2.0f - run.clip.radius);
    shader.Set("maskRadius", run.clip.radius);
}

const Shader& Batch::ShaderFor(const Run& run) {
    std::vector<std::string> switches;
    if (run.material.texture != 0) switches.emplace_back("TEXTURED");
    if (run.clip.radius > 0) switches.emplace_back("ROUNDED");
    // The shader is built only when this set of switches is new.
    return shaders.try_emplace(switches, "widget", switches).first->second;
}

}  // namespace vandoria::render
