/*
 * Packs glyphs, rounded corners and pictures into one square texture, in rows called shelves. A
 * lookup goes through `Cached`, which on a miss makes the pixels and has `Add` find a place on a
 * shelf, upload them and return the region. Space is only ever handed out, and comes back all at
 * once in `Clear`. That also empties the caches, so no region or reference obtained earlier may be
 * used after `Clear` or `Grow`.
 */
#include "platform/render/widgets/Atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/Pictures.h"
#include "platform/render/widgets/Fonts.h"

namespace vandoria::render {
namespace {

constexpr int kChannels = 4;
/// Clear pixels between regions, so that each may be drawn with a margin of one.
constexpr int kGutter = 2;
constexpr int kShelfStep = 8;
constexpr size_t kExactSizesOfArt = 12;
constexpr float kArtSizesPerDoubling = 4;

/// `point` is from the outline's corner, right and down.
float Covered(const Corner& corner, Vec2 point) {
    // The rectangle is made four times as long as the drawn part, so that its far edges do not
    // show. Depth grows inwards from the outline: with a blur of 4 the cover rises from 0 at two
    // pixels outside to a half on the outline and 1 at two pixels inside. Without blur the same
    // ramp is one pixel wide.
    const float extent = 4 * static_cast<float>(corner.Side());
    const auto inside = [&](Vec2 at, float inset) {
        const float depth = -DistanceOutside({Vec2(0), Vec2(extent)}, corner.radius, at) - inset;
        return corner.blur > 1 ? glm::smoothstep(-0.5f, 0.5f, depth / corner.blur) : Clamp01(depth + 0.5f);
    };
    if (corner.ring > 0) return inside(point, 0) - inside(point, corner.ring);
    // Taking away the same shape moved down leaves the crescent at the top.
    if (corner.crescent > 0) return inside(point, 0) - inside(point - Vec2(0, corner.crescent), 0);
    return inside(point, 0);
}

Coverage Draw(const Corner& corner) {
    const int side = corner.Side();
    Coverage coverage{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 point = Vec2(x - corner.Margin(), y - corner.Margin()) + 0.5f;
            coverage.values.push_back(static_cast<uint8_t>(Clamp01(Covered(corner, point)) * 255 + 0.5f));
        }
    }
    return coverage;
}

template <class Key, class Make>
const Atlas::Region& Cached(std::map<Key, Atlas::Region>& regions, const Key& key, Make make) {
    const auto found = regions.find(key);
    // An empty region is stored too, so what found no room is not tried again before `Clear`. Map
    // entries stay put, so the reference outlives later insertions.
    return found != regions.end() ? found->second : regions[key] = make();
}

}  // namespace

// The last row and column lie past the curve, and are what is stretched.
int Corner::Side() const {
    // A radius of 6 with a blur of 4 gives 3 + 8 + 1 = 12 pixels.
    return Margin() + static_cast<int>(std::ceil(std::max({radius + crescent + blur / 2, ring, depth}))) + 1;
}

Atlas::Atlas() {
    Clear();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const Atlas::Region& Atlas::Glyph(Face face, const GlyphRequest& request) {
    return Cached(glyphs, {face, request}, [&] { return Add(Static<Fonts>().Rasterise(face, request)); });
}

const Atlas::Region& Atlas::Of(const Corner& corner) {
    return Cached(corners, corner, [&] { return corner.Side() < side ? Add(Draw(corner)) : Region(); });
}

const Atlas::Region& Atlas::Art(const TexturePtr& art, float width) {
    ArtCopies& copies = pictures[art];
    // A new revision drops every size of the old picture.
    if (copies.revision != art->revision) copies = {art->revision};
    int pixels = static_cast<int>(std::lround(width));
    // Widths already held are still served exactly after the limit is reached.
    if (copies.byWidth.size() >= kExactSizesOfArt && !copies.byWidth.contains(pixels)) {
        pixels = static_cast<int>(std::ceil(RoundUpInSteps(width, kArtSizesPerDoubling)));
    }
    return Cached(copies.byWidth, pixels, [&] {
        Texture drawn = RasteriseSvg(art->svg, pixels);
        Premultiply(drawn);
        return Add(drawn.width, drawn.height, drawn.pixels);
    });
}

Vec2 Atlas::White() {
    // At this depth the middle of the region lies well inside the outline, where filtering meets
    // only full cover.
    return Of({.depth = 8}).uv.Centre();
}

void Atlas::Clear() {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The gutters are never written later, so they have to start out clear.
    const std::vector<uint8_t> blank(static_cast<size_t>(side) * side * kChannels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
    shelves.clear();
    glyphs.clear();
    corners.clear();
    pictures.clear();
    overflowed = false;
}

bool Atlas::Grow() {
    if (side >= kMaxPictureSide) return false;
    side *= 2;
    Clear();
    return true;
}

Atlas::Region Atlas::Add(const Coverage& coverage) {
    std::vector<uint8_t> pixels(coverage.values.size() * kChannels);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = coverage.values[i / kChannels];
    Region region = Add(coverage.width, coverage.height, pixels);
    // Coverage is placed by its top, a region by its bottom: 10 rows with a top of 8 begin at -2.
    region.place = region.place.Moved(Vec2(coverage.left, coverage.top - coverage.height));
    return region;
}

Atlas::Region Atlas::Add(int width, int height, const std::vector<uint8_t>& pixels) {
    Shelf* const shelf = pixels.empty() ? nullptr : ShelfFor(width + kGutter, height + kGutter);
    if (!shelf) return {};
    const glm::ivec2 at(shelf->used + kGutter, shelf->top + kGutter);
    shelf->used += width + kGutter;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const float texel = 1 / static_cast<float>(side);
    // Rows are stored top first, so the bottom of the region has the larger texture coordinate.
    return {{Vec2(0), Vec2(width, height)}, {Vec2(at.x, at.y + height) * texel, Vec2(at.x + width, at.y) * texel}};
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    const int room = side - kGutter;
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        // A height of 27 is rounded to 32 and may use shelves of 32 to 48, which keeps low
        // pictures from wasting tall shelves.
        if (shelf.height >= rounded && shelf.height <= rounded * 3 / 2 && shelf.used + width <= room) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (width <= room && top + rounded <= room) return &shelves.emplace_back(Shelf{top, rounded});
    overflowed = true;
    return nullptr;
}

}  // namespace vandoria::render
