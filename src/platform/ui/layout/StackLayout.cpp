/*
 * Sizes children along and across one direction, then sets their frames one after another. Widths
 * are always settled before heights, for measuring as well as arranging, because a child's height
 * may depend on its width. Along the stack, spare room goes to flexible children and a shortage is
 * taken from the content-sized children of a row; what then remains is left to `justify`.
 */
#include "platform/ui/layout/StackLayout.h"

#include <numeric>

namespace vandoria {
namespace {

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

// Shares out by weight, and a negative amount shrinks. Taking 30 from sizes 100 and 50, weighted
// by those sizes, leaves 80 and 40. Without any weight the sizes stay as they are.
void Distribute(float amount, const std::vector<float>& weights, std::vector<float>& sizes) {
    const float total = Sum(weights);
    if (total <= 0) return;
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = glm::max(0.0f, sizes[i] + amount * weights[i] / total);
}

}  // namespace

float StackLayout::Measure(std::span<Rect* const> children, Axis axis, float width) {
    const Vec2 padding = options.padding.Total();
    std::vector<float> widths(children.size());
    // The zeros passed in only fill the width argument, which has no meaning yet while widths
    // themselves are being found.
    if (axis == kVertical) widths = Sizes(children, kHorizontal, width - padding.x, widths);

    float size = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const float wanted = children[i]->Preferred(axis, widths[i]);
        size = axis == direction ? size + wanted : glm::max(size, wanted);
    }
    return size + padding[axis] + (axis == direction ? Gaps(children.size()) : 0);
}

void StackLayout::Arrange(std::span<Rect* const> children, Vec2 size) {
    const Area inner = Area{Vec2(0), size}.Inset(options.padding);
    const Vec2 room = inner.Size();
    const std::vector<float> widths = Sizes(children, kHorizontal, room.x, std::vector<float>(children.size()));
    const std::vector<float> heights = Sizes(children, kVertical, room.y, widths);

    const float spare = room[direction] - Sum(direction == kHorizontal ? widths : heights) - Gaps(children.size());
    const bool spread = options.justify == Align::Stretch && children.size() > 1 && spare > 0;
    // Three children of 60 with gaps of 10 in a room of 300 leave 100 spare, so each of the two
    // gaps grows to 60 and the last child ends at 300.
    const float gap = options.gap + (spread ? spare / static_cast<float>(children.size() - 1) : 0);
    float along = spread ? 0 : spare * LeadingShare(options.justify);

    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 childSize{widths[i], heights[i]};
        Vec2 offset = (room - childSize) * LeadingShare(options.align);
        offset[direction] = along;
        children[i]->frame = inner.FromTopLeft(offset, childSize);
        along += childSize[direction] + gap;
    }
}

float StackLayout::Gaps(size_t children) const {
    return children > 1 ? options.gap * static_cast<float>(children - 1) : 0;
}

std::vector<float> StackLayout::Sizes(std::span<Rect* const> children, Axis axis, float room,
                                      std::span<const float> widths) {
    std::vector<float> sizes(children.size());
    if (axis != direction) {
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = SizeAcross(*children[i], axis, room, widths[i]);
        return sizes;
    }

    std::vector<float> growth(sizes.size());
    std::vector<float> give(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        Rect& child = *children[i];
        growth[i] = child.flexible[axis];
        // A flexible child starts from its named size or zero, not from its content, so that equal
        // shares give equal sizes when no size is named.
        sizes[i] = growth[i] > 0 ? glm::max(child.sizeDelta[axis], 0.0f) : child.Preferred(axis, widths[i]);
        // Nothing gives way in a column, so one that is too tall overflows.
        if (axis == kHorizontal && child.sizeDelta.x <= 0) give[i] = sizes[i];
    }
    const float spare = room - Sum(sizes) - Gaps(sizes.size());
    Distribute(spare, spare > 0 ? growth : give, sizes);
    return sizes;
}

// The order matters: a share wins over a named size, and a named size over stretching. Named sizes
// may exceed the room, while content is capped at it, and a child without content takes all of it.
float StackLayout::SizeAcross(Rect& child, Axis axis, float room, float width) const {
    room = glm::max(room, 0.0f);
    if (child.flexible[axis] > 0) return room;
    if (child.sizeDelta[axis] > 0) return child.sizeDelta[axis];
    if (options.align == Align::Stretch) return room;
    const float wanted = child.Preferred(axis, width);
    return wanted > 0 ? glm::min(wanted, room) : room;
}

}  // namespace vandoria
