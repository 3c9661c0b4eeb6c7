#pragma once

#include <string>

namespace vandoria {

/// Something the player did. The window and the driver both speak to the game through these alone.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusGained, FocusLost, Quit };

    Kind kind;
    /// The pointer, in pixels of the drawn picture from its top left corner.
    float x = 0;
    float y = 0;
    /// Notches of the wheel, away from the player.
    float wheel = 0;
    /// For a key, its name in lower case ("w", "space", "left", "return", "backspace", "left shift"), and "select all"
    /// for control and A; a held key repeats `KeyDown`. For `Text`, what was typed or pasted.
    std::string text;
};

}  // namespace vandoria
