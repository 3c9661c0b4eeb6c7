/*
 * Turns pointer drags into motion: a rectangle follows the pointer at the offset noted when the
 * drag began, and a 3D object turns by the horizontal movement.
 */
#include "shell/widgets/Draggables.h"

#include "platform/engine/Engine.h"

namespace vandoria {

void DraggableUI::OnBeginDrag(const PointerEvent& event) {
    if (MainRect) offset = event.pressPosition - MainRect->ScreenPosition();
}

void DraggableUI::OnDrag(const PointerEvent& event) {
    if (MainRect) MainRect->SetScreenPosition(event.position - offset);
}

void Rotate3DObj::OnDrag(const PointerEvent& event) {
    if (!transfToRotate) return;
    const Quat turn = Euler({0, event.delta.x * rotationSpeed * Time::Delta(), 0});
    // Multiplying from the left turns about the parent's upright axis, not the object's own tilted
    // one. Normalising keeps rounding errors from growing over many drags.
    transfToRotate->localRotation = glm::normalize(turn * transfToRotate->localRotation);
}

}  // namespace vandoria
