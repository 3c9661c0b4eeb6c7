#pragma once

#include <vector>

#include "platform/ui/layout/Rect.h"

namespace vandoria {

/// What masks leave of the screen.
struct Clip {
    Area area;
    /// The innermost rounded mask, when `radius` is above zero.
    Area rounded;
    float radius = 0;

    bool Contains(Vec2 point) const;
    bool operator==(const Clip&) const = default;
};

/// A rectangle with all that it inherits.
struct Placement {
    Rect* rect = nullptr;
    Affine toScreen;
    Clip clip;
    float alpha = 1;
    bool touchable = true;
    int sortOrder = 0;
    /// Counts the canvases, for ties.
    int canvas = 0;

    Vec2 Size() const { return rect->frame.Size(); }
    /// Empty when it is off the screen or masked away.
    Area VisibleArea() const { return toScreen.Around({Vec2(0), Size()}).Overlap(clip.area); }
};

/// Everything under the live canvases, laid out now. It points into the scene, so use it at once.
class Arrangement {
public:
    Arrangement();

    /// From back to front.
    const std::vector<Placement>& Placements() const { return placements; }
    /// The foremost object that stops a touch at that screen point.
    SceneObject* Hit(Vec2 point) const;

private:
    void Add(Rect& rect, Placement placement);
    void AddChildren(const Placement& parent);

    std::vector<Placement> placements;
    int canvases = 0;
};

}  // namespace vandoria
