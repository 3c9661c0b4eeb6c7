#pragma once

#include "match/input/PressLatch.h"
#include "platform/engine/scene/Component.h"
#include "simulation/records/Input.h"

namespace vandoria {

class ButtonTouch;
class Joystick;

/// Reads the stick, the buttons and the keyboard into a tick's input. Any of the controls may be absent. Every press
/// of a button or its key reaches the next tick's input, however short it was.
class LocalInput : public Component {
public:
    /// The yaw by which the simulation turns the stick's direction, in degrees.
    static sim::Fixed CameraAngle();

    sim::Input PollInput();

    Ref<Joystick> joystick;
    Ref<ButtonTouch> shotBTN;
    Ref<ButtonTouch> passBTN;
    /// With it, any touch of the screen counts as the start button.
    Ref<ButtonTouch> startBTN;

private:
    bool Sample(PressLatch& latch, const Ref<ButtonTouch>& button, std::string_view keyboardButton);

    PressLatch pass, shoot, start;
};

}  // namespace vandoria
