/*
 * Each frame drops the marks older than `seconds` and adds one where the object stands; painting
 * turns the rest into knots by their age.
 */
#include "platform/engine/effects/TrailRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {
namespace {

constexpr float kShortestStep = 0.02f;

}  // namespace

void TrailRenderer::LateUpdate() {
    while (!marks.empty() && Time::Now() - marks.back().time >= seconds) marks.pop_back();
    if (!emitting) return;

    const Vec3 position = Object().Position();
    // With no marks the step counts as the shortest, so the first mark is set at once.
    const float step = marks.empty() ? kShortestStep : glm::distance(position, marks.front().position);
    if (step > longestStep) Clear();
    if (step >= kShortestStep) marks.push_front({position, Time::Now()});
}

void TrailRenderer::Paint(Painter& painter) const {
    std::vector<Knot> knots;
    for (const Mark& mark : marks)
        knots.push_back({mark.position, static_cast<float>(Time::Now() - mark.time) / seconds});
    PaintThrough(knots, painter);
}

}  // namespace vandoria
