/*
 * Every position, turn and size follows from reach, progress and a child's index alone, so Show
 * needs no memory of earlier calls and Play can restart a burst midway.
 */
#include "shell/widgets/Sparkles.h"

namespace vandoria {
namespace {

constexpr float kFlightTime = 0.9f;
/// Steps of the golden angle, and of another irrational share, scatter evenly without a pattern.
constexpr float kTurnStep = 2.39996f;
constexpr float kReachStep = 0.7549f;

}  // namespace

void Sparkles::OnEnable() {
    flight.Kill();
    // Hides the children, which a flight cut short may have left in view.
    Show(0);
    if (playsAfter) Play(*playsAfter);
}

void Sparkles::Play(float delay) {
    flight.Kill();
    flight = Tween(*this, kFlightTime, [this](float t) { Show(t); }).SetDelay(delay);
}

void Sparkles::Show(float progress) {
    float index = 0;
    for (const auto& spark : Object().Children()) {
        const float angle = ++index * kTurnStep;
        const float distance = reach * progress * glm::mix(0.55f, 1.0f, glm::fract(index * kReachStep));
        spark->SetActive(progress > 0 && progress < 1);
        spark->localPosition = distance * Vec3(std::cos(angle), std::sin(angle), 0);
        spark->localRotation = Euler({0, 0, glm::degrees(angle + 2 * progress)});
        // Zero at both ends and largest at progress 0.71, where the square is a half.
        spark->localScale = Vec3(std::sin(kPi * progress * progress));
    }
}

}  // namespace vandoria
