/*
 * Switches toggles on and off, and keeps a group to one that is on. Changes go through Set, which
 * has the group switch off the others before the toggle shows its marks and raises its event.
 * Membership is kept on both sides, so SetGroup updates the old group's list, the toggle's
 * reference and the new group's list.
 */
#include "platform/ui/controls/Toggle.h"

namespace vandoria {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

// Over a copy, since a listener may change the group.
void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    for (const Ref<Toggle>& toggle : std::vector(toggles)) {
        if (toggle && toggle.Get() != kept) toggle->Set(false, notify);
    }
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group) std::erase(group->toggles, Ref(this));
    group = value;
    if (!group) return;
    std::erase(group->toggles, Ref<Toggle>());
    group->toggles.emplace_back(this);
    if (on) group->SwitchOffAllBut(this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // This holds for clicks alone: SetOn(false) from code can still leave the group with none on.
    const bool mustStayOn = on && group && !group->allowSwitchOff;
    if (AcceptsInput() && !mustStayOn) SetOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMarks();
}

void Toggle::Set(bool value, bool notify) {
    // The flag is stored first, so a listener that sets the same value again returns here.
    if (std::exchange(on, value) == value) return;
    if (on && group) group->SwitchOffAllBut(this, notify);
    ShowMarks();
    if (notify) onValueChanged(on);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

}  // namespace vandoria
