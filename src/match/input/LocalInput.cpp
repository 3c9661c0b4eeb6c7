/*
 * Builds one simulation input per call, adding the keyboard's axes to the joystick's and merging
 * each on-screen button with its key. Each action has its own latch that remembers presses between
 * calls, so poll once per tick: an extra call could use up a waiting press.
 */
#include "match/input/LocalInput.h"

#include "match/input/ButtonTouch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/controls/Joystick.h"

namespace vandoria {
namespace {

using sim::Fixed;

}  // namespace

bool LocalInput::Sample(PressLatch& latch, const Ref<ButtonTouch>& button, std::string_view keyboardButton) {
    const Keyboard& keys = Service<Keyboard>();
    // Both counters go into one total, so a press on either side raises it; an absent button adds
    // 0.
    const std::uint64_t presses = keys.ButtonPresses(keyboardButton) + (button ? button->Presses() : 0);
    return latch.Sample(presses, keys.IsButtonHeld(keyboardButton) || (button && button->IsPressed()));
}

Fixed LocalInput::CameraAngle() {
    const Camera* const camera = Camera::Main();
    // In whole degrees, so that a camera that sways does not make every tick's input a new one to send.
    return camera ? Fixed::FromFloat(std::round(EulerAngles(camera->Object().Rotation()).y)) : Fixed();
}

sim::Input LocalInput::PollInput() {
    const Keyboard& keys = Service<Keyboard>();
    const Vec2 tilt = joystick ? Vec2(joystick->Horizontal(), joystick->Vertical()) : Vec2(0);
    const sim::Vector2 stick{Fixed::FromFloat(keys.Axis("Horizontal") + tilt.x),
                             Fixed::FromFloat(keys.Axis("Vertical") + tilt.y)};

    // Without `startBTN`, Start is false and its latch is not sampled, so the "Submit" key does
    // nothing.
    sim::Input input{.CameraAngle = CameraAngle(),
                     .MovementState = stick.Length(),
                     .Pass = Sample(pass, passBTN, "Fire2"),
                     .Shoot = Sample(shoot, shotBTN, "Fire1"),
                     .Start = startBTN && (Sample(start, startBTN, "Submit") || Service<UiSystem>().IsPointerDown())};
    input.SetDirection(stick);
    return input;
}

}  // namespace vandoria
