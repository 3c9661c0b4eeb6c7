/*
 * Paints a shape from back to front: shadow, lip, face, stripes, top edge and border. The order
 * matters, since later layers cover the edges of earlier ones. Layers with soft edges go through
 * PaintRounded, which stretches the atlas stamp of a single corner over a grid of nine cells,
 * while stripes are cut as polygons from the outline. Paint first derives the body and the face
 * from the lip and the sink, and the layers take their areas and radii from these two.
 */
#include <cmath>

#include "platform/render/widgets/Painting.h"
#include "platform/ui/graphics/Shape.h"

namespace vandoria::render {
namespace {

/// From this many pixels on, leaving out the texture saves more than the extra draw calls cost.
constexpr float kLargeArea = 40000;
constexpr int kCornerSegments = 6;

/// Which of the nine cells of a rounded rectangle are painted.
enum class Cells { All, Rim, TopRow, BottomRow };

struct Gradient {
    Gradient(Colour both) : Gradient(both, both) {}
    Gradient(Colour bottom, Colour top) : bottom(bottom), top(top) {}

    Colour bottom;
    Colour top;
};

bool IsLarge(const Area& area) {
    return area.Size().x * area.Size().y >= kLargeArea;
}

// Both ends have to be opaque after the tint, and then everything between them is too.
bool IsOpaque(const Brush& brush, const Gradient& colours) {
    return brush.tint.a * glm::min(colours.bottom.a, colours.top.a) >= 1;
}

bool Includes(Cells cells, int column, int row) {
    if (cells == Cells::Rim) return column != 1 || row != 1;
    // Rows count upwards, so 2 is the top one.
    return cells == Cells::All || row == (cells == Cells::TopRow ? 2 : 0);
}

void PaintSolid(const Brush& brush, const Area& area, const Gradient& colours) {
    // Both corners of the quad sample the same white point, so only the vertex colours show.
    const Vec2 white = brush.atlas.White();
    const Batch::Material material =
        IsLarge(area) ? Batch::Material{.opaque = IsOpaque(brush, colours)} : Batch::Material{brush.atlas.Name()};
    brush.Quad(material, area, {white, white}, colours.bottom, colours.top);
}

void PaintRounded(const Brush& brush, const Area& area, Corner corner, const Gradient& colours, Cells cells) {
    if (area.IsEmpty() || (colours.bottom.a <= 0 && colours.top.a <= 0)) return;
    // Rounding down to half pixels, as from 7.8 to 7.5, lets nearly equal radii ask for the same
    // stamp.
    corner.radius = std::floor(2 * area.FittedRadius(corner.radius)) / 2;
    const Atlas::Region& stamp = brush.atlas.Of(corner);
    if (stamp.place.IsEmpty()) return;

    const auto side = static_cast<float>(corner.Side());
    const Area outer = area.Inset(static_cast<float>(-corner.Margin()));
    // The inner edge stops in the middle of the stamp's last pixel, so the stretched cells repeat
    // that pixel alone. Half the size is the limit, or opposite corners would overlap. With a side
    // of 20, a width of 100 gives 19.5, and a width of 30 gives 15 and an empty middle column.
    const Vec2 reach = glm::min(Vec2(side - 0.5f), outer.Size() / 2.0f);
    const Vec2 lines[] = {outer.min, outer.min + reach, outer.max - reach, outer.max};
    const Vec2 outerUv = stamp.uv.At(Anchor::kTopLeft);
    const Vec2 innerUv = stamp.uv.At({reach.x / side, 1 - reach.y / side});
    // Going out, in, in, out mirrors the one stamp into all four corners, and holds the coordinate
    // still across the middle.
    const Vec2 uvs[] = {outerUv, innerUv, innerUv, outerUv};
    const auto colourAt = [&](float y) { return Lerp(colours.bottom, colours.top, (y - area.min.y) / area.Size().y); };

    for (int row = 0; row < 3; ++row) {
        // Each row takes the colours at its own two lines, so the gradient runs on unbroken
        // through all three.
        const Gradient band(colourAt(lines[row].y), colourAt(lines[row + 1].y));
        for (int column = 0; column < 3; ++column) {
            if (!Includes(cells, column, row)) continue;
            const Area cell = GridCell(lines, column, row);
            // The middle has no edge to soften, and PaintSolid can leave out the texture when it
            // is large.
            if (row == 1 && column == 1) {
                PaintSolid(brush, cell, band);
            } else {
                brush.Quad({brush.atlas.Name()}, cell, GridCell(uvs, column, row), band.bottom, band.top);
            }
        }
    }
}

Polygon Outline(const Area& area, float radius) {
    if (radius <= 0) return PolygonOf(area);
    Polygon outline;
    // Quarter 2 starts at half a turn, which faces left, and sweeps to straight down: the bottom
    // left corner. The corners must therefore come counterclockwise from there.
    for (int quarter = 2; const Vec2 centre : PolygonOf(area.Inset(radius))) {
        for (int step = 0; step <= kCornerSegments; ++step) {
            const float angle = (static_cast<float>(quarter) + static_cast<float>(step) / kCornerSegments) * kPi / 2;
            outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        ++quarter;
    }
    return outline;
}

void PaintStripes(const Brush& brush, const Area& area, float radius, const Shape& shape) {
    const float width = brush.Pixels(shape.style.stripes);
    if (width <= 0 || area.IsEmpty()) return;
    const Polygon outline = Outline(area, area.FittedRadius(radius));
    const Batch::Material material{IsLarge(area) ? 0 : brush.atlas.Name()};
    const Vec2 white = brush.atlas.White();
    // The product of a point with this is x - slant * y, which is the same all along a stripe.
    // Stripe widths are thus measured horizontally.
    const Vec2 across{1, -shape.style.stripeSlant};
    // The map flattens the area onto that value. An area of 100 by 40 at the origin with a slant
    // of 0.5 spans -20 to 100.
    const Area span = Affine{{across.x, 0}, {across.y, 0}}.Around(area);
    // The shift stays within one period either way, so starting a period before the span leaves no
    // gap at its left end.
    const float shift = std::fmod(shape.stripeShift * brush.pixelsPerUnit, 2 * width);

    // Each side of a stripe fades over one pixel.
    for (float start = span.min.x + shift - 2 * width; start < span.max.x; start += 2 * width) {
        const auto vertexAt = [&](Vec2 point) {
            const float depth = glm::dot(point, across) - start;
            const Colour colour = shape.style.stripeColour;
            return brush.At(point, white, WithAlpha(colour, colour.a * Clamp01(glm::min(depth, width + 1 - depth))));
        };
        // Alpha is worked out at vertices only, so the stripe is cut where it bends. At a width of
        // 10 it is 0 at depth 0, 1 from depth 1 to 10, and 0 again at 11.
        const float bounds[] = {start, start + 1, start + width, start + width + 1};
        for (int i = 0; i < 3; ++i) {
            brush.Fill(material, Cut(Cut(outline, across, bounds[i]), -across, -bounds[i + 1]), vertexAt);
        }
    }
}

// Its middle is left out where the shape is sure to hide it.
void PaintShadow(const Brush& brush, const Area& body, float radius, const ShapeStyle& style, bool hidden) {
    const Vec2 offset = glm::round(style.shadowOffset * brush.pixelsPerUnit);
    const Corner corner{.radius = radius,
                        .blur = brush.Pixels(style.shadow),
                        .depth = glm::max(glm::abs(offset.x), glm::abs(offset.y)) + radius};
    PaintRounded(brush, body.Moved(offset), corner, style.shadowColour, hidden ? Cells::Rim : Cells::All);
}

bool IsOnPixelGrid(const Brush& brush) {
    return brush.toScreen.x == Vec2(1, 0) && brush.toScreen.y == Vec2(0, 1);
}

}  // namespace

void Paint(Brush brush, const Shape& shape) {
    const ShapeStyle& style = shape.style;
    brush.tint *= shape.ShownColour();
    // The shear turns about the middle of the height: with a skew of 0.5 and a height of 40, the
    // top moves 10 to the right and the bottom 10 to the left.
    brush.toScreen = brush.toScreen * Affine{{1, 0}, {style.skew, 1}, {-style.skew * brush.size.y / 2, 0}};

    const float lip = brush.Pixels(style.lip);
    const float sink = glm::min(brush.Pixels(shape.sink), lip);
    const float border = brush.Pixels(style.border);
    // The body loses the sink at its top and the face loses the rest of the lip at its bottom, so
    // the face moves down without changing height. With a height of 60, a lip of 8 and a sink of
    // 3, the face runs from 5 to 57 instead of from 8 to 60.
    const Area body = Area{Vec2(0), brush.size}.Inset({0, sink, 0, 0});
    const Area face = body.Inset({0, 0, 0, lip - sink});
    const float radius = glm::max(face.FittedRadius(brush.Pixels(style.radius)), 0.0f);
    const float innerRadius = glm::max(radius - border, 0.0f);
    const Gradient fill(style.fillBottom.value_or(style.fill), style.fill);

    if (style.shadow > 0) PaintShadow(brush, body, radius, style, IsOpaque(brush, fill));
    if (lip > sink) {
        // The extra pixel reaches under the face, so no gap opens between the two.
        const Corner crescent{.radius = radius, .crescent = lip - sink + 1};
        PaintRounded(brush, body, crescent, style.lipColour, Cells::BottomRow);
    }
    // Square corners that are neither turned, scaled nor skewed need no soft edge, so a plain quad
    // will do.
    if (radius == 0 && IsOnPixelGrid(brush)) {
        if (fill.bottom.a > 0 || fill.top.a > 0) PaintSolid(brush, face, fill);
    } else {
        // Under an opaque border the face stops short, or it would shine through the border's soft outer edge.
        const float inset = border > 1 && style.borderColour.a >= 1 ? 1 : 0;
        PaintRounded(brush, face.Inset(inset), {.radius = glm::max(radius - inset, 0.0f)}, fill, Cells::All);
    }
    PaintStripes(brush, face.Inset(border), innerRadius, shape);
    if (style.topEdge > 0) {
        const Corner crescent{.radius = innerRadius, .crescent = brush.Pixels(style.topEdge)};
        PaintRounded(brush, face.Inset(border), crescent, style.topEdgeColour, Cells::TopRow);
    }
    if (border > 0) PaintRounded(brush, face, {.radius = radius, .ring = border}, style.borderColour, Cells::Rim);
}

}  // namespace vandoria::render
