#pragma once

#include "platform/ui/text/RichText.h"

namespace vandoria {

struct SetCharacter : StyledCharacter {
    /// On the baseline, in the local units of the text's rectangle.
    Vec2 pen{0};
    float advance = 0;
    float size = 0;

    /// Its share of its line.
    Area Cell() const;
};

/// A text set in a rectangle.
struct Typesetting {
    std::vector<SetCharacter> characters;
    /// How much it had to shrink.
    float scale = 1;
};

/// A parsed and measured text, ready to be broken into lines.
class Paragraph {
public:
    Paragraph(std::string_view source, const TextStyle& style, FontMetrics& metrics);

    const RichText& Content() const { return content; }
    /// At full size, with lines no wider than `width` if it wraps.
    Vec2 Measure(float width) const;
    Typesetting Set(Vec2 room) const;

private:
    /// Lengths are at full size. Blanks at the end belong to a line, but not to its width.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float size = 0;
        bool splitsWord = false;
        bool cutShort = false;
    };

    std::vector<Line> Break(float width) const;
    Line NextLine(size_t begin, float width) const;
    Line MakeLine(size_t begin, size_t end) const;
    Vec2 Extent(const std::vector<Line>& lines) const;
    bool FitsHeight(const std::vector<Line>& lines, float height) const;
    float FittingScale(Vec2 room) const;
    void CutToFit(std::vector<Line>& lines, Vec2 room) const;
    void SetLine(const Line& line, Vec2 pen, Typesetting& result) const;

    TextStyle style;
    RichText content;
    std::vector<float> advances;
    float ellipsisWidth;
};

}  // namespace vandoria
