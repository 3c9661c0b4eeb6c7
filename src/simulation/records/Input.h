#pragma once

#include "platform/lockstep/frame/Button.h"
#include "simulation/records/Types.h"

namespace vandoria::lockstep {
class BitStream;
}

namespace vandoria::sim {

/// One player's controls in one tick. Assign a bool to a button to say whether it is down.
struct Input {
    /// The camera's yaw in degrees, which turns the stick's direction into one on the pitch.
    Fixed CameraAngle;
    /// How far the stick is pushed: 0 at rest, 1 in full.
    Fixed MovementState;
    lockstep::Button Pass;
    lockstep::Button Shoot;
    lockstep::Button Start;
    /// 0 for no direction, else 1 to 180: steps of two degrees, counter-clockwise from (0, 1).
    std::uint8_t EncodedDirection = 0;
    Padding<3> padding{};

    /// A unit vector, or zero.
    Vector2 Direction() const;
    void SetDirection(Vector2 direction);

    void Serialize(lockstep::BitStream& stream);

    bool operator==(const Input&) const = default;
};

}  // namespace vandoria::sim
