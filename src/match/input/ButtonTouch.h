#pragma once

#include "platform/ui/controls/Selectable.h"

namespace vandoria {

/// An on-screen button of the match, which is down for as long as it is touched.
class ButtonTouch : public Selectable {
public:
    void OnPressed() { pressed = unseenPress = true; }
    void OnReleased() { pressed = false; }

    /// Whether it is down for this tick. A touch that came and went between two ticks is down for one.
    bool Poll() { return std::exchange(unseenPress, false) || pressed; }

    void OnPointerDown(const PointerEvent& event) override {
        Selectable::OnPointerDown(event);
        OnPressed();
    }

    void OnPointerUp(const PointerEvent& event) override {
        Selectable::OnPointerUp(event);
        OnReleased();
    }

private:
    void OnDisable() override {
        Selectable::OnDisable();
        OnReleased();
    }

    bool pressed = false;
    bool unseenPress = false;
};

}  // namespace vandoria
