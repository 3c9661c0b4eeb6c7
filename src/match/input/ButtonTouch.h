#pragma once

#include <cstdint>

#include "platform/ui/controls/Selectable.h"

namespace vandoria {

/// An on-screen button of the match, which is down for as long as it is touched.
class ButtonTouch : public Selectable {
public:
    void OnPressed() {
        pressed = true;
        ++presses;
    }
    void OnReleased() { pressed = false; }

    bool IsPressed() const { return pressed; }
    /// How often it has been touched so far, counting touches that came and went between two ticks.
    std::uint64_t Presses() const { return presses; }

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
    std::uint64_t presses = 0;
};

}  // namespace vandoria
