/*
 * Turns key events into the set of held keys, the set pressed this frame and a running count of
 * presses per key. Axes and buttons are worked out from these at each query, so `EndFrame` has to
 * follow the frame's queries.
 */
#include "platform/engine/services/Keyboard.h"

namespace vandoria {

float Keyboard::Axis(std::string_view name) const {
    // Opposite keys cancel out: D with A gives 1 - 1 = 0. D with the right arrow still gives 1.
    if (name == "Horizontal") return static_cast<float>(EitherHeld("d", "right") - EitherHeld("a", "left"));
    if (name == "Vertical") return static_cast<float>(EitherHeld("w", "up") - EitherHeld("s", "down"));
    return 0;
}

bool Keyboard::IsButtonHeld(std::string_view name) const {
    if (name == "Fire1") return EitherHeld("k", "space");
    if (name == "Fire2") return EitherHeld("j", "left shift");
    return name == "Submit" && IsHeld("return");
}

std::uint64_t Keyboard::ButtonPresses(std::string_view name) const {
    // Presses add up across the keys, so pressing space while K is held counts as another press,
    // though the button was held throughout.
    if (name == "Fire1") return Presses("k") + Presses("space");
    if (name == "Fire2") return Presses("j") + Presses("left shift");
    return name == "Submit" ? Presses("return") : 0;
}

std::uint64_t Keyboard::Presses(std::string_view key) const {
    const auto found = presses.find(key);
    return found != presses.end() ? found->second : 0;
}

void Keyboard::Handle(const InputEvent& event) {
    // A key's repeats while it is held are not presses.
    if (event.kind == InputEvent::Kind::KeyDown && held.insert(event.text).second) {
        pressed.insert(event.text);
        ++presses[event.text];
    }
    // `pressed` keeps the key until `EndFrame`, which is how a short tap still shows.
    if (event.kind == InputEvent::Kind::KeyUp) held.erase(event.text);
    // A key that is let go in another window would stay down for good.
    if (event.kind == InputEvent::Kind::FocusLost) held.clear();
}

}  // namespace vandoria
