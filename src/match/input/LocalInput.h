#pragma once

#include "platform/engine/scene/Component.h"
#include "simulation/records/Input.h"

namespace vandoria {

class ButtonTouch;
class Joystick;

/// Reads the stick, the buttons and the keyboard into a tick's input. Any of the controls may be absent.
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
};

}  // namespace vandoria
