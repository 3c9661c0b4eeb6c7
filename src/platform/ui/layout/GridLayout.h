#pragma once

#include "platform/ui/layout/Layout.h"

namespace vandoria {

struct GridOptions {
    Vec2 cell{100};
    Vec2 gap{0};
    Edges padding;
    /// With none, as many as fit.
    int columns = 0;
    /// Of the block of columns.
    Align align = Align::Centre;
};

/// Equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    explicit GridLayout(GridOptions options = {}) : options(options) {}

    GridOptions options;

    float Measure(std::span<Rect* const> children, Axis axis, float width) override;
    void Arrange(std::span<Rect* const> children, Vec2 size) override;

private:
    int Columns(float width) const;
    float Span(Axis axis, int cells) const;
};

}  // namespace vandoria
