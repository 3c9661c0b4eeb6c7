/*
 * Slides a character along the solids in its way, sets its velocity to what the move achieved,
 * then reports the triggers around the place it reached.
 */
#include "platform/lockstep/physics/CharacterMotion.h"

namespace vandoria::lockstep {

void MoveCharacter(Vector3& position, CharacterController& controller, const CharacterMove& move) {
    // With no height in the margin, a floor whose top is exactly at the character's y does not
    // block it.
    const Vector3 margin = {move.radius, 0, move.radius};
    const auto blocks = [&](const Collider& solid) {
        return !move.listener || move.listener->OnCharacterCollision(solid);
    };
    controller.velocity = LimitVelocity(Vector3::OnGround(move.direction * controller.maxSpeed));
    const Vector3 wanted = position + controller.velocity * move.deltaTime;
    const Vector3 reached = SlideAlong(move.scene, position, wanted, margin, blocks);
    // With a zero deltaTime the path has no length and hits nothing, so this division is not
    // reached.
    if (reached != wanted) controller.velocity = (reached - position) * (1 / move.deltaTime);
    position = reached;

    if (!move.listener) return;
    for (const Collider& collider : move.scene) {
        if (collider.isTrigger && collider.shape.Grown(margin).Contains(position)) {
            move.listener->OnCharacterTrigger(collider);
        }
    }
}

}  // namespace vandoria::lockstep
