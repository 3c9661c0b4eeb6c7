#pragma once

#include "platform/ui/Widget.h"

namespace vandoria {

/// Gives a rectangle fixed proportions, about its pivot, starting from the room that anchors or a layout gave it.
class AspectFitter final : public Widget {
public:
    enum class Mode { FitInside, Cover, WidthSetsHeight, HeightSetsWidth };

    explicit AspectFitter(Mode mode = Mode::FitInside, float ratio = 1) : mode(mode), ratio(ratio) {}

    Mode mode;
    /// Width over height.
    float ratio;

    Area Fit(const Area& room, Vec2 pivot) const;
};

/// The largest size of that ratio within `room`.
Vec2 FitInside(Vec2 room, float ratio);

}  // namespace vandoria
