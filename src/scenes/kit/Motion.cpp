#include "scenes/kit/Motion.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/layout/Group.h"

namespace vandoria {
namespace {

constexpr float kEntranceTime = 0.3f;
constexpr float kRiseDistance = 48;

/// How far the clock is through a cycle of that many seconds, from 0 to 1.
float Phase(float period) {
    return static_cast<float>(std::fmod(Time::Now() / period, 1.0));
}

float Wave(float period) {
    return std::sin(2 * kPi * Phase(period));
}

}  // namespace

void Entrance::OnEnable() {
    playing.Kill();
    Show(0);
    playing = Tween(*this, kEntranceTime, [this](float t) { Show(t); }).SetEase(Ease::OutBack).SetDelay(delay);
}

void Entrance::Show(float progress) {
    if (kind == Kind::Rise) {
        Object().localPosition.y = (progress - 1) * kRiseDistance;
    } else {
        // One that waits its turn stays out of sight meanwhile.
        Object().localScale = Vec3(glm::mix(delay > 0 ? 0.0f : 0.7f, 1.0f, progress));
    }
}

// It lands in the first half of the fade, so that it stands still while it can be read.
void Drop::LateUpdate() {
    const Ref<Group> group = Object().Get<Group>();
    const float landed = group ? Eased(Ease::OutBack, std::min(1.0f, group->alpha * 2)) : 1;
    Object().localPosition.y = (1 - landed) * height;
}

void Spin::Update() {
    Object().localRotation = Euler({0, 0, -360 * Phase(360 / degreesPerSecond)});
}

void Bob::Update() {
    Object().localPosition.y = height * Wave(period);
}

void Pulse::Update() {
    Object().localScale = Vec3(1 + amount * Wave(period));
}

}  // namespace vandoria
