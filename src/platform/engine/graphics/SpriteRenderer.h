#pragma once

#include "platform/engine/graphics/Visual.h"

namespace vandoria {

/// A picture in the world, in its object's XY plane: a pitch of 90 lays it on the ground with its top forward.
class SpriteRenderer : public Visual {
public:
    explicit SpriteRenderer(TexturePtr picture = nullptr, Vec2 size = {1, 1})
        : material{.texture = std::move(picture), .blending = Blending::Alpha}, size(size) {}

    void Paint(Painter& painter) const override;

    /// Holds the picture and its colour.
    Material material;
    Vec2 size;
    /// The point of the picture that is at the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    /// The share that shows, from the left.
    float fill = 1;
    bool facesCamera = false;
};

}  // namespace vandoria
