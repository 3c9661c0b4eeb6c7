#include "match/runner/EntityView.h"

#include "match/runner/Conversions.h"
#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

/// Nothing covers this much ground in a tick, nor is a guess ever so far off: it was put there, and the view jumps too.
constexpr float kJump = 2.5f;
/// Per second.
constexpr float kErrorDecay = 12;

}  // namespace

void EntityView::Follow(const lockstep::Runner<sim::Soccer>& runner) {
    const sim::Frame& frame = runner.Predicted();
    const sim::Entity* const from = runner.Previous().FindEntity(entity);
    const sim::Entity* const to = frame.FindEntity(entity);
    if (!from || !to) return;

    const Vec3 predicted = ToEngine(to->position);
    Vec3 step = predicted - ToEngine(from->position);
    if (glm::length(step) > kJump) step = Vec3(0);

    if (runner.Verified().tick < frame.tick) {
        error += lastPredicted + step * static_cast<float>(frame.tick - lastTick) - predicted;
    }
    error *= glm::length(error) > kJump ? 0 : std::exp(-kErrorDecay * Time::Delta());
    lastPredicted = predicted;
    lastTick = frame.tick;

    const float fraction = runner.InterpolationFraction();
    Object().localPosition = predicted - step * (1 - fraction) + error;
    Object().localRotation = Slerp(ToEngine(from->rotation), ToEngine(to->rotation), fraction);
}

}  // namespace vandoria
