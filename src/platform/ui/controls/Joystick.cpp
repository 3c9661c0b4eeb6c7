/*
 * Turns a drag into a tilt no longer than 1, which Read reports. A press centres the base on the
 * pointer, and a release or disabling sends it home.
 */
#include "platform/ui/controls/Joystick.h"

namespace vandoria {
namespace {

/// The sine of 22.5 degrees, where one of the eight directions gives way to the next.
constexpr float kSnapShare = 0.3827f;

}  // namespace

void Joystick::OnPointerDown(const PointerEvent& event) {
    // A second press while held must not take the moved place for home.
    if (!std::exchange(held, true)) home = base->anchoredPosition;
    base->SetScreenPosition(event.position + base->ScreenPosition() - base->ScreenArea().Centre());
}

void Joystick::OnPointerUp(const PointerEvent&) {
    GoHome();
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 centre = base->Size() / 2.0f;
    if (!held || centre.x <= 0) return;
    const Vec2 pull = (base->ScreenToLocal(event.position) - centre) / centre.x;
    const float length = glm::length(pull);
    tilt = length > deadZone ? pull / glm::max(length, 1.0f) : Vec2(0);
    if (knob) knob->anchoredPosition = tilt * centre.x;
}

void Joystick::OnDisable() {
    GoHome();
}

void Joystick::GoHome() {
    if (!std::exchange(held, false)) return;
    tilt = {0, 0};
    if (base) base->anchoredPosition = home;
    if (knob) knob->anchoredPosition = {0, 0};
}

float Joystick::Read(Axis axis, bool snap) const {
    if (!snap) return tilt[axis];
    // A tilt of (0.9, 0.3) has a threshold of about 0.36, so it reads 1 and 0; no tilt reads 0.
    return glm::abs(tilt[axis]) > kSnapShare * glm::length(tilt) ? glm::sign(tilt[axis]) : 0;
}

}  // namespace vandoria
