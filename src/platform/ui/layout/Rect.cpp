/*
 * Works out frames on demand. Asking for a screen transform climbs to the outermost rectangle
 * first and settles frames on the way back down, so a parent's frame is ready before its child's
 * is derived from it, by anchors or by the parent's layout. `frame` holds the result of the last
 * such pass, which is why `Size` and its like call `LocalToScreen` before they read it. Sizes that
 * a layout asks for flow the other way, from the content up through `Preferred` and `ContentSize`.
 */
#include "platform/ui/layout/Rect.h"

#include "platform/engine/Engine.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/input/Handlers.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Mask.h"

namespace vandoria {
namespace {

template <class T>
void TakeIfOne(T*& slot, Component* component) {
    if (!slot) slot = dynamic_cast<T*>(component);
}

// Not `IsActiveInHierarchy`: a page that is still hidden can be measured too.
bool IsPresent(const SceneObject& object) {
    return object.IsActive() && !object.IsDestroyed();
}

std::vector<Rect*> LaidOutChildren(const SceneObject& parent) {
    std::vector<Rect*> rects;
    rects.reserve(parent.Children().size());
    for (const auto& child : parent.Children()) {
        if (!IsPresent(*child)) continue;
        if (Rect& rect = RectOf(*child); !rect.ignoreLayout) rects.push_back(&rect);
    }
    return rects;
}

}  // namespace

Rect& Rect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

// The position is counted to the pivot, hence the share of `sizeDelta`. Margins of 10 left and 30
// right with a pivot of 0.5 give a delta of -40 and a position of -10; in a parent 100 wide that
// spans 10 to 70.
Rect& Rect::Stretch(Edges margins, Vec2 from, Vec2 to) {
    anchorMin = from;
    anchorMax = to;
    sizeDelta = -margins.Total();
    anchoredPosition = Vec2(margins.left, margins.bottom) + sizeDelta * pivot;
    return *this;
}

Vec2 Rect::Size() {
    LocalToScreen();
    return frame.Size();
}

Affine Rect::LocalToScreen() {
    Rect* const parent = Parent();
    if (!parent) {
        const CanvasScreen& screen = Static<CanvasScreen>();
        const float scale = screen.PixelsPerUnit();
        // The outermost frame is in units, not pixels. With a design area of 1000 by 500, a screen
        // of 2400 by 1000 has a scale of 2 and a frame of 1200 by 500.
        frame = {Vec2(0), screen.size / scale};
        return Affine{{scale, 0}, {0, scale}} * LocalToParent();
    }
    const Affine above = parent->LocalToScreen();
    // The same test as in `LaidOutChildren`. A child that the layout would skip must follow its
    // anchors here, or its frame would never be refreshed.
    if (Enabled(parent->Beside().layout) && !ignoreLayout && IsPresent(Object())) {
        parent->ArrangeChildren();
    } else {
        FollowAnchors(parent->frame.Size());
        KeepProportions();
    }
    return above * LocalToParent();
}

Vec2 Rect::ScreenPosition() {
    const Affine toScreen = LocalToScreen();
    return toScreen(frame.Size() * pivot);
}

void Rect::SetScreenPosition(Vec2 point) {
    if (Rect* const parent = Parent()) {
        // The difference of two points is turned back as a direction, so the parent's origin plays
        // no part. Only the anchored offset changes; the frame follows at the next query.
        anchoredPosition += parent->LocalToScreen().Inverse().Direction(point - ScreenPosition());
    }
}

std::array<Vec2, 4> Rect::WorldCorners() {
    const Affine toScreen = LocalToScreen();
    const Vec2 size = frame.Size();
    return {toScreen(Vec2(0)), toScreen({0, size.y}), toScreen(size), toScreen({size.x, 0})};
}

Area Rect::ScreenArea() {
    const Affine toScreen = LocalToScreen();
    return toScreen.Around({Vec2(0), frame.Size()});
}

void Rect::Reparent(SceneObject& parent) {
    // Must come before `SetParent`: it records the old place and also refreshes `frame`, whose
    // size the next line keeps. With both anchors on one point, `sizeDelta` is the whole size,
    // whatever the new parent measures.
    const Vec2 position = ScreenPosition();
    sizeDelta = frame.Size();
    anchorMin = anchorMax = Anchor::kCentre;
    Object().SetParent(&parent);
    SetScreenPosition(position);
}

// Components are only ever added to an object, so their count tells whether there is news.
const Rect::Companions& Rect::Beside() {
    // Resumes where the last call stopped. Of each single kind the first component found is kept;
    // graphics and handlers are collected in component order.
    for (const auto& components = Object().Components(); componentsSeen < components.size(); ++componentsSeen) {
        Component* const component = components[componentsSeen].get();
        TakeIfOne(companions.canvas, component);
        TakeIfOne(companions.layout, component);
        TakeIfOne(companions.fitter, component);
        TakeIfOne(companions.group, component);
        TakeIfOne(companions.mask, component);
        if (auto* const graphic = dynamic_cast<Graphic*>(component)) companions.graphics.push_back(graphic);
        if (dynamic_cast<TouchHandler*>(component)) companions.handlers.push_back(component);
    }
    return companions;
}

Rect* Rect::Parent() {
    SceneObject* const parent = Object().Parent();
    // A canvas counts as outermost only when no canvas lies above it, even if it has a parent
    // object. A nested one is placed like any other child.
    if (!parent || (Beside().canvas && !parent->GetInParents<Canvas>())) return nullptr;
    return &RectOf(*parent);
}

// A size that is named wins, then one that follows from proportions, then the content. Given a
// width of 320 and a ratio of 1.6, `WidthSetsHeight` asks for a height of 200.
float Rect::Preferred(Axis axis, float width) {
    if (sizeDelta[axis] > 0) return sizeDelta[axis];
    if (const AspectFitter* const fitter = Enabled(Beside().fitter); fitter && fitter->ratio > 0) {
        using enum AspectFitter::Mode;
        if (axis == kVertical && fitter->mode == WidthSetsHeight) return width / fitter->ratio;
        if (axis == kHorizontal && fitter->mode == HeightSetsWidth) return sizeDelta.y * fitter->ratio;
    }
    return ContentSize(axis, width);
}

void Rect::ArrangeChildren() {
    Layout* const layout = Enabled(Beside().layout);
    for (const auto& child : Object().Children()) {
        if (!IsPresent(*child)) continue;
        Rect& rect = RectOf(*child);
        // A layout that keeps anchors needs these frames as its input, so they are set before
        // `Arrange` runs.
        if (layout && !rect.ignoreLayout && !layout->KeepsAnchors()) continue;
        rect.FollowAnchors(frame.Size());
        rect.KeepProportions();
    }
    if (!layout) return;
    const std::vector<Rect*> children = LaidOutChildren(Object());
    layout->Arrange(children, frame.Size());
    // Fitted last, since the layout has just overwritten the frames; the child takes its
    // proportions within the slot it was given.
    for (Rect* const child : children) child->KeepProportions();
}

Affine Rect::LocalToParent() const {
    const Mat4 own = Object().LocalMatrix();
    Affine toParent{Vec2(own[0]), Vec2(own[1])};
    // Chooses the origin so that the pivot lands on its place in the frame plus the object's own
    // offset. A frame of 100 from 0, scaled by 2 about a pivot of 0.5, gets the origin 50 - 100 =
    // -50 and spans -50 to 150.
    toParent.origin = frame.At(pivot) + Vec2(own[3]) - toParent.Direction(frame.Size() * pivot);
    return toParent;
}

float Rect::ContentSize(Axis axis, float width) {
    // A layout decides alone; graphics beside it count only when there is none enabled.
    if (Layout* const layout = Enabled(Beside().layout)) return layout->Measure(LaidOutChildren(Object()), axis, width);
    float size = 0;
    for (const Graphic* const graphic : Beside().graphics) {
        if (graphic->IsEnabled()) size = glm::max(size, graphic->Measure(axis, width));
    }
    return size;
}

void Rect::FollowAnchors(Vec2 parentSize) {
    const Area anchors{anchorMin * parentSize, anchorMax * parentSize};
    Vec2 size = glm::max(anchors.Size() + sizeDelta, 0.0f);
    // Width comes first, because the height of wrapped text depends on it.
    if (fitWidth) size.x = ContentSize(kHorizontal, 0);
    if (fitHeight) size.y = ContentSize(kVertical, size.x);
    frame = Area::About(anchors.At(pivot) + anchoredPosition, pivot, size);
}

void Rect::KeepProportions() {
    if (const AspectFitter* const fitter = Enabled(Beside().fitter)) frame = fitter->Fit(frame, pivot);
}

Rect& RectOf(SceneObject& object) {
    return object.GetOrAdd<Rect>();
}

Rect& AddRect(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Rect>();
}

}  // namespace vandoria
