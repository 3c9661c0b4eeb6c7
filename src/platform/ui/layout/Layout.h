#pragma once

#include <span>

#include "platform/ui/Widget.h"

namespace vandoria {

/// Places the active children of its object, except those that ignore layouts. An object has at most one.
class Layout : public Widget {
public:
    /// The size that would hold the children; a height depends on the width.
    virtual float Measure(std::span<Rect* const> children, Axis axis, float width) = 0;
    /// Sets the children's frames.
    virtual void Arrange(std::span<Rect* const> children, Vec2 size) = 0;
    /// Whether it only adjusts frames that the children's anchors gave them.
    virtual bool KeepsAnchors() const { return false; }
};

}  // namespace vandoria
