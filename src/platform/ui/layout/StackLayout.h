#pragma once

#include "platform/ui/layout/Layout.h"

namespace vandoria {

struct StackOptions {
    Edges padding;
    float gap = 0;
    /// Across the stack. A child that has no size of its own there is always stretched, and one that names its size
    /// never is.
    Align align = Align::Centre;
    /// Along it, when no child is flexible. `Stretch` widens the gaps.
    Align justify = Align::Start;
};

/// A row from the left, or a column from the top. A row that is too narrow squeezes the children that are sized by
/// their content, so that their texts wrap or shrink.
class StackLayout final : public Layout {
public:
    explicit StackLayout(Axis direction, StackOptions options = {}) : direction(direction), options(options) {}

    Axis direction;
    StackOptions options;

    float Measure(std::span<Rect* const> children, Axis axis, float width) override;
    void Arrange(std::span<Rect* const> children, Vec2 size) override;

private:
    float Gaps(size_t children) const;
    std::vector<float> Sizes(std::span<Rect* const> children, Axis axis, float room, std::span<const float> widths);
    float SizeAcross(Rect& child, Axis axis, float room, float width) const;
};

}  // namespace vandoria
