#pragma once

#include "platform/ui/layout/Rect.h"

namespace vandoria {

/// A component that lives in its object's rectangle.
class Widget : public Component {
public:
    Rect& GetRect() const { return RectOf(Object()); }
};

/// The component, unless there is none or it is switched off.
template <class T>
T* Enabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace vandoria
