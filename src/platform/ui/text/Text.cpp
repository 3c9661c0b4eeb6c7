/*
 * Keeps a parsed paragraph and its latest layout behind a text widget, so that repeated measuring,
 * drawing and link lookups do not set the text anew. The public calls go through a lazily built
 * cache, which is replaced when the style differs and dropped when the words change.
 */
#include "platform/ui/text/Text.h"

#include <limits>

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/text/Paragraph.h"

namespace vandoria {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

class EvenMetrics final : public FontMetrics {
public:
    float Advance(Face, char32_t) override { return 0.5f; }
    float Kerning(Face, char32_t, char32_t) override { return 0; }
};

FontMetrics& Metrics() {
    FontMetrics* const provided = FindService<FontMetrics>();
    return provided ? *provided : Static<EvenMetrics>();
}

}  // namespace

struct Text::Cache {
    TextStyle style;
    Paragraph paragraph;
    // Its initialiser reads `paragraph`, so it has to be declared after it.
    Vec2 naturalSize = paragraph.Measure(kUnbounded);
    /// The latest width asked about, and the height for it.
    Vec2 wrappedSize{-1};
    Vec2 setSize{-1};
    Typesetting setting;
};

Text::Text(std::string text, const TextStyle& style) : style(style), text(std::move(text)) {}

Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    // The cache compares only the style, so new words must drop it here.
    cache.reset();
}

std::string Text::PlainText() const {
    std::u32string plain;
    // Only `rich` is passed on, which leaves capitals at their default of off.
    for (const StyledCharacter& character : ParseRichText(text, {.rich = style.rich}).characters) {
        plain += character.code;
    }
    return EncodeUtf8(plain);
}

std::optional<std::string> Text::LinkAt(Vec2 point) const {
    const Vec2 local = GetRect().ScreenToLocal(point);
    for (const SetCharacter& character : SetIn(GetRect().Size()).characters) {
        if (character.link >= 0 && character.Cell().Contains(local)) {
            // `SetIn` has filled the cache by now, so it can be read directly.
            return cache->paragraph.Content().links[character.link];
        }
    }
    return {};
}

const Typesetting& Text::SetIn(Vec2 size) const {
    Cache& prepared = Prepared();
    // The exchange stores the new size and yields the old one, so the text is set again only when
    // the size changes.
    if (std::exchange(prepared.setSize, size) != size) prepared.setting = prepared.paragraph.Set(size);
    return prepared.setting;
}

float Text::Measure(Axis axis, float width) const {
    Cache& prepared = Prepared();
    if (axis == kHorizontal || !style.wrap) return prepared.naturalSize[axis];
    if (prepared.wrappedSize.x != width) prepared.wrappedSize = {width, prepared.paragraph.Measure(width).y};
    return prepared.wrappedSize.y;
}

Text::Cache& Text::Prepared() const {
    // `style` is public and may change without notice, hence the comparison on each use.
    if (!cache || cache->style != style) cache.reset(new Cache{style, Paragraph(text, style, Metrics())});
    return *cache;
}

}  // namespace vandoria
