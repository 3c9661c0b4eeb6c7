#pragma once

#include "platform/engine/Texture.h"
#include "platform/ui/graphics/Graphic.h"

namespace vandoria {

/// A picture. Without a texture it draws nothing.
class Image final : public Graphic {
public:
    /// The part that `fillAmount` shows. A radial fill goes clockwise from the top.
    enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Radial };

    explicit Image(TexturePtr texture = {}) : texture(std::move(texture)) {}

    TexturePtr texture;
    /// Centres it in its rectangle in place of stretching it. Sliced and tiled pictures always stretch.
    bool keepAspect = false;

    Fill fill = Fill::Whole;
    float fillAmount = 1;

    /// The part of the texture that is shown, Y up. Beyond 0 to 1 the texture repeats.
    Area uv{Vec2(0), Vec2(1)};
    /// Borders that do not stretch, in the texture's own measure, each of which covers one unit.
    Edges slices;
    /// When set, the texture repeats at this size in units, starting from `uv.min`.
    Vec2 tileSize{0};

    void Accept(GraphicVisitor& visitor) const override { visitor.Visit(*this); }
};

}  // namespace vandoria
