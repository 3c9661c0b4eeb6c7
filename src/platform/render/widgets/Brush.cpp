/*
 * Maps a graphic's own pixels to the screen and turns its shapes into premultiplied vertices for
 * the batch. `Aim` comes first, since it sets the mapping, size and scale that the painting
 * methods rely on. Polygons may be cut by lines before they are filled, and stay convex.
 */
#include "platform/render/widgets/Brush.h"

#include "platform/render/Pictures.h"

namespace vandoria::render {
namespace {

constexpr float kScalesPerDoubling = 2;
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 4;
constexpr float kRoundingError = 1e-4f;

bool Near(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kRoundingError;
}

}  // namespace

Polygon PolygonOf(const Area& area) {
    return {area.min, area.At(Anchor::kBottomRight), area.max, area.At(Anchor::kTopLeft)};
}

Polygon Cut(const Polygon& polygon, Vec2 normal, float offset) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from, normal) - offset;
        const float toDepth = glm::dot(to, normal) - offset;
        if (fromDepth >= 0) kept.push_back(from);
        // The edge crosses the line, so the depths differ and the division is sound. From (0, 0)
        // to (10, 0), cut at x = 4, they are -4 and 6, which gives 0.4 and the point (4, 0).
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

void Brush::Aim(const Placement& placement, float restingScale) {
    const Affine& map = placement.toScreen;
    pixelsPerUnit = restingScale;
    if (Near(map.x, {restingScale, 0}) && Near(map.y, {0, restingScale})) {
        toScreen = {.origin = glm::round(map.origin)};
        // The far corner is rounded, not the size, so neighbours meet without a gap.
        size = glm::round(map(placement.Size())) - toScreen.origin;
        return;
    }
    // The small deduction keeps a scale that is a hair above a step from being rounded up to the
    // next one.
    const float scale = glm::clamp(map.Magnification() / restingScale - kRoundingError, kSmallestScale, kLargestScale);
    pixelsPerUnit *= RoundUpInSteps(scale, kScalesPerDoubling);
    // Dividing by the chosen scale makes up for painting at another size than is shown.
    toScreen = {map.x / pixelsPerUnit, map.y / pixelsPerUnit, map.origin};
    size = placement.Size() * pixelsPerUnit;
}

float Brush::Pixels(float units) const {
    return units > 0 ? glm::max(glm::round(units * pixelsPerUnit), 1.0f) : 0;
}

Batch::Vertex Brush::At(Vec2 point, Vec2 uv, Colour colour) const {
    const Colour shown = glm::clamp(colour * tint, 0.0f, 1.0f);
    // `shown * shown.a` also squares the alpha, so it is put back.
    return {toScreen(point), uv, glm::u8vec4(WithAlpha(shown * shown.a, shown.a) * 255.0f + 0.5f)};
}

void Brush::Quad(const Batch::Material& material, const Area& area, const Area& uv, Colour bottom, Colour top) const {
    if (area.IsEmpty()) return;
    const Batch::Vertex corners[] = {
        At(area.min, uv.min, bottom), At({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom),
        At(area.max, uv.max, top), At({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top)};
    batch.Add(material, corners);
}

}  // namespace vandoria::render
