/*
 * Places equal cells by their index and measures the padded block they fill; height and placement
 * share one column rule, so they agree on the rows for a given width.
 */
#include "platform/ui/layout/GridLayout.h"

namespace vandoria {

float GridLayout::Measure(std::span<Rect* const> children, Axis axis, float width) {
    const int count = static_cast<int>(children.size());
    const float padding = options.padding.Total()[axis];
    if (axis == kHorizontal) return padding + Span(axis, options.columns > 0 ? options.columns : count);
    const int columns = Columns(width);
    // Rounds up: 7 children in 3 columns need 3 rows.
    return padding + Span(axis, (count + columns - 1) / columns);
}

void GridLayout::Arrange(std::span<Rect* const> children, Vec2 size) {
    const Area inner = Area{Vec2(0), size}.Inset(options.padding);
    const int columns = Columns(size.x);
    const Vec2 start{(inner.Size().x - Span(kHorizontal, columns)) * LeadingShare(options.align), 0};
    for (int i = 0; Rect* const child : children) {
        const Vec2 place(i % columns, i / columns);
        child->frame = inner.FromTopLeft(start + place * (options.cell + options.gap), options.cell);
        ++i;
    }
}

int GridLayout::Columns(float width) const {
    if (options.columns > 0) return options.columns;
    // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 wide, with cells
    // of 100 and gaps of 10, gives 330 / 110 = 3 columns.
    const float room = width - options.padding.Total().x + options.gap.x + kFitTolerance;
    return glm::max(1, static_cast<int>(room / glm::max(options.cell.x + options.gap.x, 1.0f)));
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (options.cell[axis] + options.gap[axis]) - options.gap[axis] : 0;
}

}  // namespace vandoria
