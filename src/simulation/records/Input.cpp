/*
 * Packs a stick direction into one byte and back, and puts a player's input through a bit stream.
 */
#include "simulation/records/Input.h"

#include "platform/lockstep/frame/BitStream.h"

namespace vandoria::sim {
namespace {

constexpr Vector2 kStickUp = {0, 1};
constexpr int kDegreesPerStep = 2;

}  // namespace

Vector2 Input::Direction() const {
    if (EncodedDirection == 0) return {};
    return kStickUp.Rotated(lockstep::kDegreesToRadians * kDegreesPerStep * (EncodedDirection - 1));
}

// Adding 360 before the remainder makes clockwise angles positive, and odd degrees round down: 91
// gives step 46, which Direction() turns back into 90.
void Input::SetDirection(Vector2 direction) {
    const Fixed degrees = (SignedAngle(kStickUp, direction) + 360) % 360;
    EncodedDirection = direction == Vector2{} ? 0 : static_cast<std::uint8_t>(degrees.Floor() / kDegreesPerStep + 1);
}

void Input::Serialize(lockstep::BitStream& stream) {
    stream.SerializeAll(EncodedDirection, CameraAngle, MovementState, Pass, Shoot, Start);
}

}  // namespace vandoria::sim
