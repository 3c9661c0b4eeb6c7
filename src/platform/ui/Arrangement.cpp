/*
 * Walks the trees below the canvases that have no parent, once, in the constructor, and flattens
 * them into a list ordered from back to front. Add settles what one rectangle shows and passes on,
 * and AddChildren gives each child a copy of that to change, so the two recurse together. Hit
 * searches the finished list backwards, so the first match is the foremost.
 */
#include "platform/ui/Arrangement.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/input/Handlers.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Mask.h"

namespace vandoria {
namespace {

Clip WholeScreen() {
    return {{Vec2(0), Static<CanvasScreen>().size}};
}

Clip Masked(const Placement& placement, const Mask& mask) {
    Clip clip = placement.clip;
    clip.area = placement.VisibleArea();
    // A square mask inside a rounded one only narrows the area and leaves the outer rounding in
    // force.
    if (mask.radius > 0) {
        clip.rounded = placement.toScreen.Around({Vec2(0), placement.Size()});
        // A radius of 16 units at a magnification of 2 becomes 32 pixels, but a mask 40 pixels
        // high cuts that to 20.
        clip.radius = clip.rounded.FittedRadius(mask.radius * placement.toScreen.Magnification());
    }
    return clip;
}

bool StopsTouches(Rect& rect) {
    const auto blocks = [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->blocksTouches; };
    const auto handles = [](Component* handler) {
        return handler->IsLive() && dynamic_cast<TouchHandler&>(*handler).HandlesTouches();
    };
    return std::ranges::any_of(rect.Beside().graphics, blocks) || std::ranges::any_of(rect.Beside().handlers, handles);
}

bool Covers(const Placement& placement, Vec2 point) {
    // The visible area is an upright box, so for a turned rectangle the point is also taken back
    // into the rectangle's own plane.
    return placement.VisibleArea().Contains(point) && placement.clip.Contains(point) &&
           Area{Vec2(0), placement.Size()}.Contains(placement.toScreen.Inverse()(point));
}

}  // namespace

bool Clip::Contains(Vec2 point) const {
    return area.Contains(point) && (radius <= 0 || DistanceOutside(rounded, radius, point) <= 0);
}

Arrangement::Arrangement() {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        Rect& rect = canvas->GetRect();
        // A nested canvas is reached through its parent; starting from it too would list it twice.
        if (!rect.Parent()) Add(rect, {.toScreen = rect.LocalToScreen()});
    }
    // Siblings that follow a nested canvas 2 still belong to canvas 1, so on equal sort orders
    // they move behind it. Stability keeps the walk's order within a canvas.
    const auto order = [](const Placement& placement) { return std::pair(placement.sortOrder, placement.canvas); };
    if (!std::ranges::is_sorted(placements, {}, order)) std::ranges::stable_sort(placements, {}, order);
}

SceneObject* Arrangement::Hit(Vec2 point) const {
    const auto hit = std::find_if(placements.rbegin(), placements.rend(), [&](const Placement& placement) {
        return placement.touchable && Covers(placement, point) && StopsTouches(*placement.rect);
    });
    return hit == placements.rend() ? nullptr : &hit->rect->Object();
}

void Arrangement::Add(Rect& rect, Placement placement) {
    const Rect::Companions& beside = rect.Beside();
    placement.rect = &rect;
    if (beside.canvas) {
        if (!beside.canvas->IsEnabled()) return;
        placement.sortOrder = beside.canvas->sortOrder;
        placement.canvas = ++canvases;
        // A nested canvas escapes the masks around it, yet still inherits opacity and
        // touchability.
        placement.clip = WholeScreen();
    }
    if (const Group* const group = Enabled(beside.group)) {
        placement.alpha *= Clamp01(group->alpha);
        placement.touchable &= group->blocksTouches;
    }
    if (!beside.graphics.empty() || !beside.handlers.empty()) placements.push_back(placement);
    // This comes after the push, so a mask cuts its children but not its own graphics.
    if (const Mask* const mask = Enabled(beside.mask)) placement.clip = Masked(placement, *mask);
    AddChildren(placement);
}

void Arrangement::AddChildren(const Placement& parent) {
    // Must come before LocalToParent is read, or the children would be placed by an outdated
    // layout.
    parent.rect->ArrangeChildren();
    for (const auto& child : parent.rect->Object().Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        Rect& rect = RectOf(*child);
        Placement placement = parent;
        placement.toScreen = parent.toScreen * rect.LocalToParent();
        Add(rect, placement);
    }
}

}  // namespace vandoria
