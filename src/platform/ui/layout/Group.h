#pragma once

#include "platform/ui/Widget.h"

namespace vandoria {

/// Fades, locks or opens to touches everything on and below its object.
class Group final : public Widget {
public:
    float alpha = 1;
    /// Without it touches pass through. Alpha has no say in that.
    bool blocksTouches = true;

    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }

private:
    bool interactable = true;
};

}  // namespace vandoria
