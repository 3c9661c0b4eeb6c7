/*
 * Gives UI tests a canvas, a pointer and a way to compare areas. Tests place objects with AddAt
 * and then drive them with Tap, Drag or Point, which all end in UiSystem::Handle.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/ui/UiSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "support/EngineTest.h"

namespace vandoria {

// GoogleTest finds this by the argument's namespace and uses it in failure messages.
inline void PrintTo(const Area& area, std::ostream* out) {
    *out << area.min.x << ',' << area.min.y << " to " << area.max.x << ',' << area.max.y;
}

// The order is smaller x, smaller y, larger x, larger y, whichever way Y runs.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.01f;
}

/// A canvas on which, until the screen is resized, a unit is a pixel. Points are the screen's, Y up.
class UiTest : public EngineTest, public Owner {
protected:
    using Kind = InputEvent::Kind;

    static SceneObject& AddAt(SceneObject& parent, Vec2 corner, Vec2 size, std::string name = "") {
        return AddRect(parent, std::move(name)).Place(Anchor::kBottomLeft, corner, size).Object();
    }

    void Point(Kind kind, Vec2 point, float wheel = 0) {
        // Events count Y from the top: on a screen 540 high, a point 40 up is sent as 500.
        ui.Handle({kind, point.x, ui.ScreenSize().y - point.y, wheel});
    }

    void Tap(Vec2 point) {
        Point(Kind::PointerDown, point);
        Point(Kind::PointerUp, point);
    }

    /// Leaves the pointer down.
    void Drag(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        Point(Kind::PointerDown, from);
        for (int step = 1; step <= kSteps; ++step) {
            Point(Kind::PointerMove, Lerp(from, to, static_cast<float>(step) / kSteps));
            // A frame for each step gives the movement a speed, which a list needs to glide on
            // after the release.
            RunFrames(1);
        }
    }

    UiSystem ui;
    SceneObject& canvas = CreateObject("Canvas").Add<Canvas>().Object();
};

}  // namespace vandoria
