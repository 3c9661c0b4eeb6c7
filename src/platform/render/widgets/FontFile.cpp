/*
 * Opens a font with FreeType for its pictures and HarfBuzz for its measures. `UnitOf` finds the
 * factor that turns font units into shares of the requested size, and measuring and rasterising
 * both use it, so that widths agree with the drawn letters. A glyph is loaded as an outline,
 * slanted and shifted, grown if asked, and only then turned into pixels.
 */
#include "platform/render/widgets/FontFile.h"

#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "platform/ui/text/FontMetrics.h"

namespace vandoria::render {
namespace {

constexpr FT_Fixed kOne = 0x10000;
// Moves each point right by a fifth of its height: 20 pixels up, it is 4.
constexpr FT_Matrix kItalicSlant{kOne, kOne / 5, 0, kOne};

FT_F26Dot6 InSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

float UnitOf(FT_Face face) {
    // Scaling by the capital H makes capitals of different fonts equally tall at one size. Without
    // a usable H the em square serves.
    const FT_UInt capital = FT_Get_Char_Index(face, 'H');
    const bool measured = capital != 0 && FT_Load_Glyph(face, capital, FT_LOAD_NO_SCALE) == 0;
    const FT_Pos height = measured ? face->glyph->metrics.horiBearingY : 0;
    return height > 0 ? FontMetrics::kCapitalHeight / static_cast<float>(height) : 1.0f / face->units_per_EM;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, InSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border, which is filled when rendered and so gives a fatter
    // letter, not a hollow one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Coverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
    for (int y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so the step between them is the pitch and not the width.
        const uint8_t* const row = bitmap.buffer + y * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace

std::unique_ptr<FontFile> FontFile::Open(const std::string& path, int index) {
    auto file = std::make_unique<FontFile>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    file->library = {library, FT_Done_FreeType};

    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
    // The members own each handle as soon as it exists, so an early return frees it. `face` is
    // declared after `library` and so goes first, as closing the library would also close its
    // faces.
    file->face = {face, FT_Done_Face};
    if (!FT_IS_SCALABLE(face)) return nullptr;
    file->unit = UnitOf(face);

    const std::shared_ptr<hb_blob_t> bytes(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> tables(hb_face_create(bytes.get(), index), hb_face_destroy);
    // HarfBuzz counts references: the font keeps the tables, and they the bytes. Its scale starts
    // as the font's own units, which `unit` expects.
    file->shaper = {hb_font_create(tables.get()), hb_font_destroy};
    return file;
}

bool FontFile::Has(char32_t character) const {
    return FT_Get_Char_Index(face.get(), character) != 0;
}

float FontFile::Advance(char32_t character) const {
    return unit *
           static_cast<float>(hb_font_get_glyph_h_advance(shaper.get(), FT_Get_Char_Index(face.get(), character)));
}

// Today's fonts keep their kerning in tables that only a shaper reads.
float FontFile::Kerning(char32_t left, char32_t right) const {
    const hb_codepoint_t pair[] = {left, right};
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* const glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // When the pair became one glyph, or the first was replaced, the difference of advances would
    // not be kerning.
    if (count != 2 || glyphs->codepoint != FT_Get_Char_Index(face.get(), left)) return 0;
    return unit * static_cast<float>(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance) - Advance(left);
}

Coverage FontFile::Rasterise(const GlyphRequest& request) const {
    FT_Glyph glyph = nullptr;
    // With no resolution given, a point is a pixel. A size of 20, a unit of 0.0006 and an em of
    // 2000 units ask for 24 pixels.
    if (FT_Set_Char_Size(face.get(), 0, InSixtyFourths(request.size * unit * face->units_per_EM), 0, 0) != 0 ||
        FT_Load_Char(face.get(), request.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    const FT_Vector shift{InSixtyFourths(request.shift), 0};
    FT_Glyph_Transform(glyph, request.italic ? &kItalicSlant : nullptr, &shift);
    if (request.outline > 0) Grow(glyph, request.outline);

    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Rendering swaps the glyph for a bitmap only if it succeeds, so ownership is taken
    // afterwards, of whichever is left.
    const std::shared_ptr<FT_GlyphRec> owned(glyph, FT_Done_Glyph);
    return drawn ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Coverage();
}

}  // namespace vandoria::render
