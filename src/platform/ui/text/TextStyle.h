#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/text/FontMetrics.h"

namespace vandoria {

/// Lengths are in units.
struct TextStyle {
    Face face = Face::Body;
    float size = 36;
    /// A text that does not fit shrinks as far as this; with zero it keeps its size.
    float minSize = 0;
    bool capitals = false;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    bool wrap = false;
    /// Whether a text that still does not fit is cut short, or runs over.
    bool ellipsis = true;
    /// Whether tags are read. Turn it off for what players wrote, or pass that through `EscapeTags`.
    bool rich = true;
    /// These two are shares of the size.
    float lineHeight = 1.2f;
    float letterSpacing = 0;

    /// The outline and the shadow shrink with the text.
    float outline = 0;
    Colour outlineColour{0, 0, 0, 1};
    Vec2 shadowOffset{0};
    Colour shadowColour{0, 0, 0, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace vandoria
