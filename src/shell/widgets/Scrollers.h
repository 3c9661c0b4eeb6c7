#pragma once

#include "platform/ui/Widget.h"

namespace vandoria {

/// Scrolls the texture of its object's image upward without end.
class UIRawImageScroll : public Widget {
public:
    /// Textures a second.
    float animationSpeed = 5;

private:
    void Update() override;
};

/// On the list of a drop-down: opens it near the chosen option.
class ScrollDropDown : public Widget {
    void OnFirstFrame() override;
};

}  // namespace vandoria
