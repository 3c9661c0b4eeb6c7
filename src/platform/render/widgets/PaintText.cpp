#include <cmath>

#include "platform/render/widgets/Painting.h"
#include "platform/ui/text/Paragraph.h"
#include "platform/ui/text/Text.h"

namespace vandoria::render {
namespace {

/// Sizes and outlines are rounded to this part of a pixel.
constexpr float kSizeSteps = 4;
/// Letters below this size in pixels are placed between pixels, or their spacing would look uneven.
constexpr float kSmallText = 36;
constexpr float kShiftSteps = 3;

float Rounded(float value, float steps) {
    return std::round(value * steps) / steps;
}

void PaintGlyph(const Brush& brush, const SetCharacter& character, Vec2 offset, float outline, Colour colour) {
    const float size = Rounded(character.size * brush.pixelsPerUnit, kSizeSteps);
    if (character.code == ' ' || size < 1) return;
    const Vec2 pen = character.pen * brush.pixelsPerUnit;
    const float x = Rounded(pen.x, size < kSmallText ? kShiftSteps : 1);
    const float shift = Rounded(x - std::floor(x), kShiftSteps);
    const Atlas::Region& glyph =
        brush.atlas.Glyph(character.face, {character.code, size, outline, shift, character.italic});
    if (glyph.place.IsEmpty()) return;

    // The clear margin smooths the edges of a glyph that is turned or scaled.
    const Vec2 margin = 1.0f / glyph.place.Size();
    const Area area = glyph.place.Inset(-1).Moved(Vec2(std::floor(x), std::round(pen.y)) + offset);
    brush.Quad({brush.atlas.Name()}, area, {glyph.uv.At(-margin), glyph.uv.At(1.0f + margin)}, colour, colour);
}

}  // namespace

void Paint(Brush brush, const Text& text) {
    const TextStyle& style = text.style;
    const Typesetting& setting = text.SetIn(text.GetRect().frame.Size());
    const float scale = setting.scale * brush.pixelsPerUnit;
    const float outline = Rounded(style.outline * scale, kSizeSteps);
    const Colour own = text.ShownColour();
    brush.tint.a *= own.a;

    const auto paintAll = [&](Vec2 offset, Colour colour) {
        for (const SetCharacter& character : setting.characters) PaintGlyph(brush, character, offset, outline, colour);
    };
    if (style.shadowOffset != Vec2(0)) paintAll(glm::round(style.shadowOffset * scale), style.shadowColour);
    if (outline > 0) paintAll(Vec2(0), style.outlineColour);
    for (const SetCharacter& character : setting.characters) {
        PaintGlyph(brush, character, Vec2(0), 0, character.colour.value_or(WithAlpha(own, 1)));
    }
}

}  // namespace vandoria::render
