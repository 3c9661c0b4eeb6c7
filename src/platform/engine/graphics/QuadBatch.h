#pragma once

#include "platform/engine/graphics/Visual.h"

namespace vandoria {

/// Many cut-outs of one picture, such as a crowd, turned to the camera and drawn in one call. Change them at will.
class QuadBatch : public Visual {
public:
    struct Quad {
        /// The middle of its lower edge, in the object's space.
        Vec3 position{0};
        Vec2 size{1};
        Colour colour = kWhite;
        UvRect uv;
    };

    void Paint(Painter& painter) const override;

    Material material{.blending = Blending::Cutout};
    std::vector<Quad> quads;
};

}  // namespace vandoria
