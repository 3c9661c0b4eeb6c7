/*
 * Parses and measures the text once, then answers any number of questions about it from the stored
 * advances. `Set` first finds a scale, breaks lines in a room enlarged by its inverse, cuts what
 * does not fit if the style wants an ellipsis, and places characters line by line from the top.
 * Breaking and cutting work at the unscaled size; only `SetLine` multiplies the scale back in.
 */
#include "platform/ui/text/Paragraph.h"

#include <algorithm>

namespace vandoria {
namespace {

constexpr char32_t kEllipsis = U'…';
/// Texts shrink by whole steps, so that similar ones come out at the same size.
constexpr float kShrinkStep = 0.96f;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

}  // namespace

Area SetCharacter::Cell() const {
    // Splits what capitals leave free evenly above and below them: at size 100 they take 72, so
    // the cell starts 14 below the pen.
    const float bottom = pen.y - size * (1 - FontMetrics::kCapitalHeight) / 2;
    return {{pen.x, bottom}, {pen.x + advance, bottom + size}};
}

Paragraph::Paragraph(std::string_view source, const TextStyle& style, FontMetrics& metrics)
    : style(style),
      content(ParseRichText(source, style)),
      ellipsisWidth(metrics.Advance(style.face, kEllipsis) * style.size) {
    const std::vector<StyledCharacter>& characters = content.characters;
    for (size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& character = characters[i];
        float advance = character.code == '\n' ? 0 : metrics.Advance(character.face, character.code);
        // Spacing and kerning belong between two characters, so the last one gets neither and adds
        // no blank edge to the width.
        if (i + 1 < characters.size()) {
            advance += style.letterSpacing + metrics.Kerning(character.face, character.code, characters[i + 1].code);
        }
        advances.push_back(advance * style.size * character.scale);
    }
}

Vec2 Paragraph::Measure(float width) const {
    return Extent(Break(width));
}

Typesetting Paragraph::Set(Vec2 room) const {
    Typesetting result{.scale = FittingScale(room)};
    // At a scale of 0.5, a room 200 wide holds 400 unscaled units.
    const Vec2 unscaledRoom = room / result.scale;
    std::vector<Line> lines = Break(unscaledRoom.x);
    if (style.ellipsis) CutToFit(lines, unscaledRoom);

    float top = unscaledRoom.y - (unscaledRoom.y - Extent(lines).y) * LeadingShare(style.verticalAlign);
    for (const Line& line : lines) {
        const float left = (unscaledRoom.x - line.width) * LeadingShare(style.align);
        // Centres the capitals in the line's height. At size 100 and line height 1.2 the pen lies
        // 96 below the top, so capitals reach from 24 to 96 of the 120.
        SetLine(line, {left, top - line.size * (style.lineHeight + FontMetrics::kCapitalHeight) / 2}, result);
        top -= line.size * style.lineHeight;
    }
    return result;
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
    // There is at least one line, even for an empty text, so `back()` is valid here and for the
    // callers.
    std::vector<Line> lines{NextLine(0, width)};
    while (lines.back().end < advances.size()) lines.push_back(NextLine(lines.back().end, width));
    return lines;
}

Paragraph::Line Paragraph::NextLine(size_t begin, float width) const {
    size_t wordStart = begin;
    float used = 0;
    for (size_t i = begin; i < advances.size(); ++i) {
        const char32_t code = content.characters[i].code;
        if (code == '\n') return MakeLine(begin, i + 1);
        used += advances[i];
        // Blanks never cause a break, so they may hang over the edge. `i > begin` lets each line
        // take at least one character, without which `Break` would not end in a very narrow room.
        if (style.wrap && !IsBlank(code) && i > begin && used > width + kFitTolerance) {
            Line line = MakeLine(begin, wordStart > begin ? wordStart : i);
            // Set when the line held no place to break, so the word was cut in the middle;
            // `FittingScale` then tries a smaller size.
            line.splitsWord = wordStart == begin;
            return line;
        }
        if (code == ' ' || code == '-') wordStart = i + 1;
    }
    return MakeLine(begin, advances.size());
}

// The width ends at the last character that is not blank, so trailing spaces do not shift centred
// lines. An empty line still gets the height of the style's size.
Paragraph::Line Paragraph::MakeLine(size_t begin, size_t end) const {
    Line line{begin, end, 0, begin == end ? style.size : 0};
    float used = 0;
    for (size_t i = begin; i < end; ++i) {
        used += advances[i];
        if (!IsBlank(content.characters[i].code)) line.width = used;
        line.size = glm::max(line.size, style.size * content.characters[i].scale);
    }
    return line;
}

Vec2 Paragraph::Extent(const std::vector<Line>& lines) const {
    Vec2 extent{0};
    for (const Line& line : lines) extent = {glm::max(extent.x, line.width), extent.y + line.size * style.lineHeight};
    return extent;
}

// The blank space above the first line and below the last may stick out.
bool Paragraph::FitsHeight(const std::vector<Line>& lines, float height) const {
    // Two lines of size 20 at line height 1.5 extend 60 but need only 50.
    return Extent(lines).y - (style.lineHeight - 1) * style.size <= height + kFitTolerance;
}

float Paragraph::FittingScale(Vec2 room) const {
    if (style.minSize <= 0 || style.minSize >= style.size) return 1;
    const float smallest = style.minSize / style.size;
    // Lines are broken anew at each step, since a smaller scale makes the unscaled room wider. If
    // no step fits, the smallest scale is returned all the same, and cutting is left to `Set`.
    for (float scale = 1; scale > smallest; scale *= kShrinkStep) {
        const std::vector<Line> lines = Break(room.x / scale);
        const bool fits = Extent(lines).x <= room.x / scale + kFitTolerance && FitsHeight(lines, room.y / scale);
        if (fits && std::ranges::none_of(lines, &Line::splitsWord)) return scale;
    }
    return smallest;
}

void Paragraph::CutToFit(std::vector<Line>& lines, Vec2 room) const {
    // Whole lines go first, from the bottom, but one always stays. The new last line is marked, so
    // it gets an ellipsis even when its own text fits.
    while (lines.size() > 1 && !FitsHeight(lines, room.y)) {
        lines.pop_back();
        lines.back().cutShort = true;
    }
    for (Line& line : lines) {
        if (!line.cutShort && line.width <= room.x + kFitTolerance) continue;
        size_t end = line.begin;
        // The ellipsis is reserved beforehand. In a room of 100, with an ellipsis of 15 and
        // characters of 20, the sum runs 35, 55, 75, 95, 115, so four characters stay. Blanks
        // before the ellipsis are then dropped.
        float used = ellipsisWidth;
        while (end < line.end && (used += advances[end]) <= room.x) ++end;
        while (end > line.begin && IsBlank(content.characters[end - 1].code)) --end;
        line = {line.begin, end, MakeLine(line.begin, end).width + ellipsisWidth, line.size, false, true};
    }
}

void Paragraph::SetLine(const Line& line, Vec2 pen, Typesetting& result) const {
    const auto set = [&](const StyledCharacter& character, float advance) {
        result.characters.push_back(
            {character, pen * result.scale, advance * result.scale, style.size * character.scale * result.scale});
        pen.x += advance;
    };
    for (size_t i = line.begin; i < line.end; ++i) set(content.characters[i], advances[i]);
    if (line.cutShort) set({.code = kEllipsis, .face = style.face}, ellipsisWidth);
}

}  // namespace vandoria
