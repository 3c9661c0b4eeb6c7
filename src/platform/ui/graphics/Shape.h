#pragma once

#include <optional>

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/Mask.h"

namespace vandoria {

/// Lengths are in units, and a feature of length zero is left out.
struct ShapeStyle {
    /// `kFullyRound` for a pill or a circle.
    float radius = 0;
    Colour fill = kWhite;
    /// Makes a gradient from `fill` at the top.
    std::optional<Colour> fillBottom;

    /// Inside the face's outline.
    float border = 0;
    Colour borderColour = kWhite;
    /// A light rim along the top, inside the border.
    float topEdge = 0;
    Colour topEdgeColour{1, 1, 1, 0.3f};
    /// The thickness that shows under the face, within the rectangle: a round face needs that much more height.
    float lip = 0;
    Colour lipColour{0, 0, 0, 1};

    /// The width of the shadow's soft rim. With a bright colour and no offset it is a glow.
    float shadow = 0;
    Vec2 shadowOffset{0, -8};
    Colour shadowColour{0, 0, 0, 0.35f};

    /// The width of each stripe, and of the gap after it.
    float stripes = 0;
    Colour stripeColour{1, 1, 1, 0.05f};
    /// How far the stripes, or the whole shape, lean to the right for each unit of height.
    float stripeSlant = 0.5f;
    float skew = 0;
};

/// A rounded rectangle that is crisp at any size: what panels, buttons, bars and backdrops are made of. Unlike other
/// graphics it blocks touches until told otherwise.
class Shape final : public Graphic {
public:
    explicit Shape(const ShapeStyle& style = {}) : style(style) { blocksTouches = true; }

    ShapeStyle style;
    /// How far the face is pressed down into its lip.
    float sink = 0;
    /// Slides the stripes to the right.
    float stripeShift = 0;

    void Accept(GraphicVisitor& visitor) const override { visitor.Visit(*this); }
};

}  // namespace vandoria
