#pragma once

#include <memory>
#include <string>

#include "platform/render/widgets/Coverage.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace vandoria::render {

/// One rendering of a character. Lengths are in pixels.
struct GlyphRequest {
    char32_t character = 0;
    float size = 0;
    /// Above zero it asks for the glyph grown by this much.
    float outline = 0;
    /// The fraction of a pixel by which it is moved to the right.
    float shift = 0;
    bool italic = false;

    auto operator<=>(const GlyphRequest&) const = default;
};

/// A scalable font, measured as `FontMetrics` promises.
class FontFile {
public:
    /// Gives nothing when the file cannot be used.
    static std::unique_ptr<FontFile> Open(const std::string& path, int index);

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    Coverage Rasterise(const GlyphRequest& request) const;

private:
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    std::shared_ptr<hb_font_t> shaper;
    /// One of the font's own units, as a share of the size.
    float unit = 0;
};

}  // namespace vandoria::render
