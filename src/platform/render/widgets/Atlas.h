#pragma once

#include <map>

#include "platform/engine/Texture.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/widgets/FontFile.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/text/FontMetrics.h"

namespace vandoria::render {

/// The top left corner of a rounded rectangle, from which the whole is drawn by mirroring and stretching. In pixels.
struct Corner {
    float radius = 0;
    /// The width of a soft rim.
    float blur = 0;
    /// These leave only a band along the whole outline, or a crescent along the top.
    float ring = 0;
    float crescent = 0;
    /// How far inwards the corner must reach at least.
    float depth = 0;

    /// From the corner's outer edge to the outline.
    int Margin() const { return static_cast<int>(blur / 2) + 1; }
    int Side() const;

    auto operator<=>(const Corner&) const = default;
};

/// One texture for glyphs, corners and small art, so that most of a screen is a single batch. Each is drawn into it on
/// first use, premultiplied.
class Atlas {
public:
    /// Empty for what has no pixels, or found no room.
    struct Region {
        /// In pixels from the pen, Y up.
        Area place;
        /// Texture coordinates at the bottom left and the top right.
        Area uv;
    };

    /// The longest side of art that is worth its room.
    static constexpr float kLargestArt = 320;

    Atlas();

    GLuint Name() const { return texture; }

    const Region& Glyph(Face face, const GlyphRequest& request);
    const Region& Of(const Corner& corner);
    /// Once a picture has come in many sizes, as in a tween, further ones are rounded up in steps.
    const Region& Art(const TexturePtr& art, float width);
    /// Texture coordinates of plain white.
    Vec2 White();

    /// Whether something was turned away since the last `Clear`.
    bool Overflowed() const { return overflowed; }
    void Clear();
    /// Clears it too. False when it is as large as it gets.
    bool Grow();

private:
    Region Add(const Coverage& coverage);
    Region Add(int width, int height, const std::vector<uint8_t>& pixels);

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    Shelf* ShelfFor(int width, int height);

    struct ArtCopies {
        int revision = 0;
        std::map<int, Region> byWidth;
    };

    GlTexture texture;
    int side = 2048;
    std::vector<Shelf> shelves;
    bool overflowed = false;
    std::map<std::pair<Face, GlyphRequest>, Region> glyphs;
    std::map<Corner, Region> corners;
    std::map<std::weak_ptr<Texture>, ArtCopies, std::owner_less<>> pictures;
};

}  // namespace vandoria::render
