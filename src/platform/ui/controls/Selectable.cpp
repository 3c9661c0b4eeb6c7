/*
 * Works out which state a control should show from its own flags, the pointer and the groups above
 * it. Pointer events and SetInteractable record their fact and then call RefreshState, which shows
 * the due state if it differs from the stored one. Enabling and disabling go through Reset, which
 * shows the state without a fade or a comparison.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/ui/layout/Group.h"

namespace vandoria {
namespace {

bool GroupsAllow(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const Group* const group = Enabled(object->Get<Group>());
        if (group && !group->IsInteractable()) return false;
    }
    return true;
}

}  // namespace

Colour StateColours::For(ControlState state) const {
    switch (state) {
        case ControlState::Normal: return normal;
        case ControlState::Highlighted: return highlighted;
        case ControlState::Pressed: return pressed;
        case ControlState::Selected: return selected;
        case ControlState::Disabled: return disabled;
    }
    return kWhite;
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) RefreshState();
}

bool Selectable::AcceptsInput() const {
    return IsLive() && interactable && GroupsAllow(&Object());
}

void Selectable::RefreshState() {
    if (!IsLive()) return;
    const ControlState due = DueState();
    // The state is stored before it is shown, so a listener that calls RefreshState again finds
    // nothing new and does not loop.
    if (std::exchange(state, due) != due) ShowState(due, false);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
    RefreshState();
}

void Selectable::OnHover(bool inside) {
    hovered = inside;
    RefreshState();
}

void Selectable::OnEnable() {
    Reset();
}

void Selectable::OnDisable() {
    Reset();
}

void Selectable::ShowState(ControlState newState, bool instant) {
    if (targetGraphic) targetGraphic->CrossFade(colours.For(newState), instant ? 0 : colours.fadeDuration);
    onStateChanged(newState);
}

ControlState Selectable::DueState() const {
    // The order is the priority: Disabled hides a press, and a press hides both selection and
    // hover.
    if (!interactable || !GroupsAllow(&Object())) return ControlState::Disabled;
    if (pressed) return ControlState::Pressed;
    if (IsSelected()) return ControlState::Selected;
    return hovered ? ControlState::Highlighted : ControlState::Normal;
}

void Selectable::Reset() {
    // Forgets an earlier press or hover, so a control disabled in mid-press does not come back
    // looking pressed.
    pressed = hovered = false;
    state = DueState();
    ShowState(state, true);
}

}  // namespace vandoria
