#include "platform/engine/cameras/CameraNoise.h"

#include <glm/trigonometric.hpp>

#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

constexpr Vec3 kDegrees{0.4f, 0.3f, 0.35f};
// Radians a second, in no simple ratio, so that the motion does not seem to repeat.
constexpr Vec3 kSlowWaves{13.1f, 10.3f, 7.7f};
constexpr Vec3 kFastWaves{21.7f, 24.1f, 17.9f};
constexpr float kSettlingTime = 0.08f;

}  // namespace

Quat CameraNoise::Wobble() const {
    return Euler(kDegrees * amplitude * (glm::sin(kSlowWaves * phase) + 0.5f * glm::sin(kFastWaves * phase)));
}

void CameraNoise::Update() {
    phase += Time::Delta() * frequencyGain;
    amplitude = std::max(amplitudeGain, amplitude * std::exp(-Time::Delta() / kSettlingTime));
}

}  // namespace vandoria
