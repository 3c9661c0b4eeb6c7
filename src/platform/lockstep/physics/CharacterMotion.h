#pragma once

#include "platform/lockstep/physics/Bodies.h"
#include "platform/lockstep/physics/Collider.h"

namespace vandoria::lockstep {

/// Told of what a character meets during a move.
class CharacterListener {
public:
    /// Returns whether the solid stops the character.
    virtual bool OnCharacterCollision(const Collider& solid) = 0;
    /// For each trigger that the character is in after the move, its own too.
    virtual void OnCharacterTrigger(const Collider& trigger) = 0;

protected:
    ~CharacterListener() = default;
};

struct CharacterMove {
    Scene scene;
    Fixed radius;
    /// A unit vector, or zero.
    Vector2 direction;
    Fixed deltaTime;
    /// Without one, every solid stops the character.
    CharacterListener* listener = nullptr;
};

/// Walks a character at its maximum speed, sliding along what is in the way. It starts and stops at once.
void MoveCharacter(Vector3& position, CharacterController& controller, const CharacterMove& move);

}  // namespace vandoria::lockstep
