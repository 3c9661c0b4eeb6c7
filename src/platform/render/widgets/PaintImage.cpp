/*
 * Turns an image into textured polygons: a grid of nine cells when it has slices, a single cell
 * otherwise. Either way SourceOf first settles which material and texture coordinates to use,
 * FilledParts reduces the rectangle to convex pieces, and PaintCell cuts those pieces to a cell
 * and maps every vertex into the texture. Positions are pixels from the bottom left corner, and uv
 * values are shares of the picture until PaintCell takes them through the source.
 */
#include <cmath>

#include "platform/render/widgets/Painting.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/AspectFitter.h"

namespace vandoria::render {
namespace {

constexpr Area kWhole{Vec2(0), Vec2(1)};

/// Where a picture's pixels are to be had.
struct Source {
    Batch::Material material;
    /// Texture coordinates at the picture's bottom left and top right.
    Area uv;
};

Source SourceOf(const Brush& brush, const TexturePtr& texture, float width, bool repeats) {
    const float longerSide = glm::max(width, width / texture->Aspect());
    // Small art shares the atlas. A repeating picture cannot, since coordinates beyond its region
    // would show its neighbours there.
    if (texture->kind == Texture::Kind::Art && !repeats && longerSide <= Atlas::kLargestArt) {
        return {{brush.atlas.Name()}, brush.atlas.Art(texture, glm::max(width, 1.0f)).uv};
    }
    // Vertical coordinates run from 1 down to 0, because a texture's first row is its top one.
    return {{brush.textures.Get(texture, width), repeats}, {{0, 1}, {1, 0}}};
}

/// The convex pieces of `area` that the image's fill shows.
std::vector<Polygon> FilledParts(const Image& image, const Area& area) {
    const float amount = Clamp01(image.fillAmount);
    const auto part = [&](Vec2 from, Vec2 to) { return std::vector<Polygon>{PolygonOf({area.At(from), area.At(to)})}; };
    switch (image.fill) {
        case Image::Fill::Whole: return part({0, 0}, {1, 1});
        case Image::Fill::FromLeft: return part({0, 0}, {amount, 1});
        case Image::Fill::FromRight: return part({1 - amount, 0}, {1, 1});
        case Image::Fill::FromBottom: return part({0, 0}, {1, amount});
        case Image::Fill::FromTop: return part({0, 1 - amount}, {1, 1});
        case Image::Fill::Radial: break;
    }
    if (amount == 0) return {};
    std::vector<Polygon> halves = part({0.5f, 0}, {1, 1});
    // A sector of more than half a turn is not convex, so the right half stays whole and only the
    // left one is cut.
    if (amount > 0.5f) halves.push_back(part({0, 0}, {0.5f, 1}).front());
    // The fill runs clockwise from the top, and this normal points back into the filled side. At
    // 0.25 it is (0, 1), which keeps the upper right quarter; at 0.75 it is (0, -1), which keeps
    // the lower part of the left half.
    const Vec2 behindHand{-std::cos(2 * kPi * amount), std::sin(2 * kPi * amount)};
    halves.back() = Cut(halves.back(), behindHand, glm::dot(area.Centre(), behindHand));
    return halves;
}

/// Stretches `uv` over `cell`, as far as the cell lies within the parts.
void PaintCell(const Brush& brush, const Source& source, const Area& cell, const Area& uv,
               const std::vector<Polygon>& parts) {
    // An empty cell would divide by zero below.
    if (cell.IsEmpty()) return;
    for (Polygon part : parts) {
        part = Cut(Cut(part, {1, 0}, cell.min.x), {-1, 0}, -cell.max.x);
        part = Cut(Cut(part, {0, 1}, cell.min.y), {0, -1}, -cell.max.y);
        brush.Fill(source.material, part, [&](Vec2 point) {
            return brush.At(point, source.uv.At(uv.At((point - cell.min) / cell.Size())), kWhite);
        });
    }
}

void PaintSliced(const Brush& brush, const Image& image) {
    const Area whole{Vec2(0), brush.size};
    const Vec2 measure(image.texture->width, image.texture->height);
    const Vec2 low(image.slices.left, image.slices.bottom);
    const Vec2 high(image.slices.right, image.slices.top);
    // Borders that do not fit shrink alike.
    const Vec2 scale = glm::min(Vec2(brush.pixelsPerUnit), brush.size / glm::max(low + high, 1.0f));
    // With borders of 20 and 30 on a width of 80 at 2 pixels per unit, the scale drops to 1.6 and
    // the lines fall at 0, 32, 32 and 80. The middle column is then empty and PaintCell skips it.
    const Vec2 lines[] = {whole.min, glm::round(low * scale), whole.max - glm::round(high * scale), whole.max};
    const Vec2 uvs[] = {kWhole.min, low / measure, kWhole.max - high / measure, kWhole.max};

    const Source source = SourceOf(brush, image.texture, measure.x * brush.pixelsPerUnit, false);
    const std::vector<Polygon> parts = FilledParts(image, whole);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            PaintCell(brush, source, GridCell(lines, column, row), GridCell(uvs, column, row), parts);
        }
    }
}

void PaintStretched(const Brush& brush, const Image& image) {
    Area area{Vec2(0), brush.size};
    Area uv = image.uv;
    if (image.tileSize.x > 0 && image.tileSize.y > 0) {
        // Tiles take precedence over the aspect. 300 pixels with tiles of 50 units at 2 pixels per
        // unit give a span of 3 repeats.
        uv.max = uv.min + brush.size / (image.tileSize * brush.pixelsPerUnit);
    } else if (image.keepAspect) {
        const float ratio = image.texture->Aspect() * glm::abs(uv.Size().x / uv.Size().y);
        const Vec2 size = glm::round(FitInside(brush.size, ratio));
        area = Area::About(glm::floor((brush.size - size) / 2.0f), Anchor::kBottomLeft, size);
    }
    if (area.IsEmpty() || uv.Size().x == 0 || uv.Size().y == 0) return;

    const Vec2 wholeSize = glm::abs(area.Size() / uv.Size());
    // The texture must be wide enough for both axes. One pixel comes off the height so that its
    // rounding does not ask for more: at an aspect of 3, 101 by 34 stays at 101, though 34 * 3 is
    // 102.
    const float width = glm::max(wholeSize.x, std::floor((wholeSize.y - 1) * image.texture->Aspect()));
    const auto isOutside = [](Vec2 point) { return glm::clamp(point, 0.0f, 1.0f) != point; };
    const Source source = SourceOf(brush, image.texture, width, isOutside(uv.min) || isOutside(uv.max));
    PaintCell(brush, source, area, uv, FilledParts(image, area));
}

}  // namespace

void Paint(Brush brush, const Image& image) {
    if (!image.texture || image.texture->width <= 0 || image.texture->height <= 0) return;
    brush.tint *= image.ShownColour();
    (image.slices.Total() == Vec2(0) ? PaintStretched : PaintSliced)(brush, image);
}

}  // namespace vandoria::render
