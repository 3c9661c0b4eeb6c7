/*
 * Adds a quad's corners clockwise from the top left, as `Painter::AddQuads` takes them; `right`
 * and `up` are half its extent. V grows downward, so the upper corners take the UV rectangle's
 * top.
 */
#include "platform/engine/graphics/Visual.h"

namespace vandoria {

void AppendQuad(std::vector<Vertex>& corners, Vec3 centre, Vec3 right, Vec3 up, Colour colour, UvRect uv) {
    corners.push_back({.position = centre - right + up, .uv = uv.topLeft, .colour = colour});
    corners.push_back({.position = centre + right + up, .uv = {uv.bottomRight.x, uv.topLeft.y}, .colour = colour});
    corners.push_back({.position = centre + right - up, .uv = uv.bottomRight, .colour = colour});
    corners.push_back({.position = centre - right - up, .uv = {uv.topLeft.x, uv.bottomRight.y}, .colour = colour});
}

}  // namespace vandoria
