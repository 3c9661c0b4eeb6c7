/*
 * Stores the lock for a subtree and, only when it really changes, has the controls found there
 * refresh their state.
 */
#include "platform/ui/layout/Group.h"

#include "platform/ui/controls/Selectable.h"

namespace vandoria {

void Group::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    for (const Ref<Selectable>& control : Object().GetAllInChildren<Selectable>()) control->RefreshState();
}

}  // namespace vandoria
