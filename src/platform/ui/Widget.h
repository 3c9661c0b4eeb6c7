#pragma once

#include "platform/ui/layout/Rect.h"

namespace vandoria {

/// A component that lives in its object's rectangle.
class Widget : public Component {
public:
    Rect& GetRect() const { return RectOf(Object()); }
};

}  // namespace vandoria
