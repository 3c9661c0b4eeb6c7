#pragma once

#include "platform/engine/graphics/Visual.h"

namespace vandoria {

/// A band along a path, turned to the camera. Its picture runs along it from left to right.
class Ribbon : public Visual {
public:
    Material material{.blending = Blending::Alpha};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Colour startColour = kWhite;
    Colour endColour = kWhite;

protected:
    struct Knot {
        Vec3 position;
        /// From 0 at the start to 1 at the end.
        float along;
    };

    void PaintThrough(const std::vector<Knot>& knots, Painter& painter) const;
};

}  // namespace vandoria
