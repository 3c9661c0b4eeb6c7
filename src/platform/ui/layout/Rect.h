#pragma once

#include <array>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Geometry.h"

namespace vandoria {

class AspectFitter;
class Canvas;
class Graphic;
class Group;
class Layout;
class Mask;

/// The place of an object under a canvas. It fills its parent until told otherwise. The object's scale and rotation
/// work about the pivot, and its `localPosition` is an offset on top of the layout, for shakes and slides.
///
/// Nothing is laid out until somebody draws, touches or asks, so the fields may be changed freely, an answer is never
/// stale, and a frame in which nobody looks costs nothing. Local points are in units from the bottom left corner.
class Rect final : public Component {
public:
    /// Shares of the parent.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// What it has beyond the span of its anchors. In a row or column it is the size asked for, and zero asks for the
    /// size of the content.
    Vec2 sizeDelta{0};

    /// Its share of the spare room of a row or column. Across one, any share stretches it.
    Vec2 flexible{0};
    /// Keeps it on its anchors although its parent has a layout.
    bool ignoreLayout = false;
    /// Outside a layout, these size it to its content: its own layout, or its text.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Puts both anchors and the pivot on `anchor`.
    Rect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Spans those shares of the parent, less the margins. Set the pivot first.
    Rect& Stretch(Edges margins = {}, Vec2 from = Vec2(0), Vec2 to = Vec2(1));

    Vec2 Size();
    Affine LocalToScreen();
    Vec2 ScreenToLocal(Vec2 point) { return LocalToScreen().Inverse()(point); }
    /// Of its pivot.
    Vec2 ScreenPosition();
    void SetScreenPosition(Vec2 point);
    /// On the screen: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners();
    Area ScreenArea();
    /// Moves it under `parent`, where it keeps its size in units and its place on the screen.
    void Reparent(SceneObject& parent);

    /// The components beside it that placing and drawing ask for.
    struct Companions {
        Canvas* canvas = nullptr;
        Layout* layout = nullptr;
        AspectFitter* fitter = nullptr;
        Group* group = nullptr;
        Mask* mask = nullptr;
        std::vector<Graphic*> graphics;
        std::vector<Component*> handlers;
    };

    // The rest is for layouts and the widget system.

    const Companions& Beside();
    /// None for an outermost canvas.
    Rect* Parent();
    /// What it asks of a layout; a height depends on the width it gets.
    float Preferred(Axis axis, float width = 0);
    /// Gives each active child its frame, within the one that this has.
    void ArrangeChildren();
    Affine LocalToParent() const;

    /// Where it was last put, in its parent's local units.
    Area frame;

private:
    float ContentSize(Axis axis, float width);
    void FollowAnchors(Vec2 parentSize);
    void KeepProportions();

    Companions companions;
    size_t componentsSeen = 0;
};

/// The object's rectangle, which is added when it has none.
Rect& RectOf(SceneObject& object);

/// A new last child that fills `parent`.
Rect& AddRect(SceneObject& parent, std::string name);

}  // namespace vandoria
