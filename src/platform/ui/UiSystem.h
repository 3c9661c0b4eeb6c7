#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/InputEvent.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/input/PointerRouter.h"

namespace vandoria {

/// Something that a tap would reach. Its measures are those of an `InputEvent`: pixels from the top left.
struct TappableControl {
    std::string name;
    /// The first text inside it.
    std::string label;
    /// What shows of it.
    Area area;
    /// A point at which nothing covers it.
    Vec2 tapPoint{0};
};

/// A hint or a notice on screen, in the measures of an `InputEvent`.
struct ShownCallout {
    std::string name;
    /// Around it, and its corners in order, which stand apart from that when it is turned.
    Area area;
    std::array<Vec2, 4> corners;
    /// Where it points, if it does.
    std::optional<Vec2> pointsAt;
};

/// Hands the player's input to the widgets. Make one after the engine; it provides itself as a service.
class UiSystem : public Owner {
public:
    UiSystem();

    /// Of the drawn picture, in pixels.
    void SetScreenSize(Vec2 size);
    Vec2 ScreenSize() const;

    bool IsPointerDown() const { return pointerDown; }

    /// True when it went into a text entry, so that the game should not take it for a key of its own.
    bool Handle(const InputEvent& event);

    /// From back to front, without tags or lone icons. A text counts even when something is drawn over it.
    std::vector<std::string> VisibleTexts() const;
    /// From back to front.
    std::vector<TappableControl> TappableControls() const;
    /// What shows of each of those, in screen pixels, Y up, as a `Rect` measures it.
    std::vector<Area> TappableAreas() const;
    /// What is drawn of each `Callout` that can be seen.
    std::vector<ShownCallout> ShownCallouts() const;

private:
    void MovePointer(const InputEvent& event);
    SceneObject* UnderPointer() const;
    void Press();
    bool Type(const InputEvent& event);
    void RefreshHover();

    PointerRouter pointer;
    bool pointerMoved = false;
    bool pointerDown = false;
};

}  // namespace vandoria
