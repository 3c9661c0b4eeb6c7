/*
 * Derives a width from the room and the mode, then the height from that width, so the ratio holds
 * in each mode.
 */
#include "platform/ui/layout/AspectFitter.h"

namespace vandoria {

Area AspectFitter::Fit(const Area& room, Vec2 pivot) const {
    if (!(ratio > 0)) return room;
    const Vec2 size = room.Size();
    float width = size.y * ratio;
    if (mode == Mode::FitInside) width = FitInside(size, ratio).x;
    // At ratio 1, a room of 200 by 100 is covered by 200 by 200.
    if (mode == Mode::Cover) width = glm::max(width, size.x);
    if (mode == Mode::WidthSetsHeight) width = size.x;
    return Area::About(room.At(pivot), pivot, {width, width / ratio});
}

Vec2 FitInside(Vec2 room, float ratio) {
    return glm::min(room, Vec2(room.y * ratio, room.x / ratio));
}

}  // namespace vandoria
