#pragma once

#include <cstdint>

#include "platform/lockstep/frame/Checksum.h"
#include "platform/lockstep/math/Vector.h"

namespace vandoria::lockstep {

/// The state of a sphere that falls, bounces and rolls. Rules may set its velocity and its position at any time.
struct PhysicsBody {
    Vector3 velocity;
    /// Where the last step left it, which is known to be clear of every wall.
    Vector3 settledPosition;
    /// One bit for each collider of the scene that it touched in the last step.
    std::uint32_t contacts = 0;
    /// Moved by the rules alone.
    bool isKinematic = false;
    Padding<3> padding{};
};

/// The state of a character that walks on level ground.
struct CharacterController {
    Fixed maxSpeed;
    /// Of the last move, less what the walls took away.
    Vector3 velocity;
};

}  // namespace vandoria::lockstep
