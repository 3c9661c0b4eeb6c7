#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/input/Handlers.h"

namespace vandoria {

/// A floating stick: it comes to wherever its rectangle is touched, and goes home on release.
class Joystick final : public Widget, public PointerHandler, public DragHandler {
public:
    /// A child, whose half width is the stick's reach.
    Ref<Rect> base;
    /// Centred in the base.
    Ref<Rect> knob;
    /// The share of the reach within which it reads zero.
    float deadZone = 0;
    /// These make an axis read -1, 0 or 1, by the nearest of eight directions.
    bool snapX = false;
    bool snapY = false;

    /// From -1 to 1.
    float Horizontal() const { return Read(kHorizontal, snapX); }
    float Vertical() const { return Read(kVertical, snapY); }
    bool IsHeld() const { return held; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void GoHome();
    float Read(Axis axis, bool snap) const;

    Vec2 tilt{0};
    Vec2 home{0};
    bool held = false;
};

}  // namespace vandoria
