/*
 * Raises an event when clicked, but only while the control accepts input.
 */
#pragma once

#include "platform/ui/controls/Selectable.h"

namespace vandoria {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (AcceptsInput()) onClick();
    }
};

}  // namespace vandoria
