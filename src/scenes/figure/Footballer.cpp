/*
 * Each late update adds a lean into turns, a shadow that follows the hips and circling stars to
 * the figure's pose.
 */
#include "scenes/figure/Footballer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {
namespace {

/// Degrees of lean for each radian a second of turning, for each unit of "speed".
constexpr float kLeanPerTurn = 0.05f;
constexpr float kDeepestLean = 20;
constexpr float kLeanResponse = 9;
constexpr float kStarDegreesPerSecond = 420;
constexpr float kShadowShrinkage = 0.25f;

}  // namespace

void Footballer::OnEnable() {
    lastForward = Object().Forward();
}

void Footballer::LateUpdate() {
    LeanIntoTurn();
    const Vec3 hips = joints[figure::kHips]->localPosition;
    shadow->localPosition = {hips.x, shadow->localPosition.y, hips.z};
    shadow->localScale = Vec3(1 / (1 + kShadowShrinkage * hips.y));
    dizzyStars->localRotation = Euler(kUp * static_cast<float>(std::fmod(Time::Now() * kStarDegreesPerSecond, 360)));
}

void Footballer::LeanIntoTurn() {
    // A clock that stands still would divide by zero below.
    if (Time::Delta() <= 0) return;
    const Vec3 forward = Object().Forward();
    // For unit vectors the cross product's y is the sine of the turn, close to its angle over one
    // frame. Four radians a second at speed 100 give 4 * 100 * 0.05 = 20, the limit.
    const float turning = glm::cross(std::exchange(lastForward, forward), forward).y / Time::Delta();
    const float wanted = glm::clamp(turning * animator->GetFloat("speed") * kLeanPerTurn, -kDeepestLean, kDeepestLean);
    lean = Lerp(lean, wanted, kLeanResponse * Time::Delta());
    // Turns the parent, so that the hips' own rotation stays untouched.
    joints[figure::kHips]->Parent()->localRotation = Euler({0, 0, -lean});
}

}  // namespace vandoria
