#pragma once

#include "platform/ui/Widget.h"

namespace vandoria {

/// A corner radius that makes a pill of any rectangle, and a circle of a square.
inline constexpr float kFullyRound = 1e6f;

/// Confines the drawing and touching of its object's children to its rectangle, which should be upright.
class Mask final : public Widget {
public:
    explicit Mask(float radius = 0) : radius(radius) {}

    /// Where rounded masks nest, only the innermost has its corners cut.
    float radius;
};

}  // namespace vandoria
