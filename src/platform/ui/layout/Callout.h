#pragma once

#include "platform/ui/Widget.h"

namespace vandoria {

/// Marks what is drawn over a page to tell the player something, such as a hint or a notice. It is there to be read,
/// so it must leave the page's controls in view, all but the one that it points at.
class Callout final : public Widget {
public:
    /// The spot it points at, if any.
    Ref<Rect> pointsAt;
};

}  // namespace vandoria
