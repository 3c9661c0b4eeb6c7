/*
 * Derives the kit's text and shape styles from a size, a radius or one colour. Lighter and Darker
 * supply the gradients and lips, so a key or pill needs a single colour. The results are plain
 * values that a caller may alter before use, as SpeechBubble does with a Panel.
 */
#include "scenes/kit/Theme.h"

#include <algorithm>

#include "platform/ui/layout/Mask.h"

namespace vandoria::Theme {

Colour Lighter(Colour colour, float amount) {
    // White takes on the colour's own alpha, so lightening leaves the opacity alone.
    return Lerp(colour, WithAlpha(kWhite, colour.a), amount);
}

// Blue fades last and green first, so that yellow darkens to amber rather than to olive.
Colour Darker(Colour colour, float amount) {
    // At 0.36, as for a key's lip, red keeps 0.694, green 0.586 and blue 0.748. Above about 0.87
    // the factor for green turns negative.
    return colour * Colour(1 - amount * 0.85f, 1 - amount * 1.15f, 1 - amount * 0.7f, 1);
}

TextStyle Headline(float size) {
    // Outline and shadow grow with the text: a size of 72 gets 6.12 and 5.04. Below about 35 the
    // outline stays at 3.
    return {.face = Face::Headline,
            .size = size,
            .minSize = std::max(kSmallestText, size * 0.55f),
            .capitals = true,
            .letterSpacing = 0.02f,
            .outline = std::max(3.0f, size * 0.085f),
            .outlineColour = kNight,
            .shadowOffset = {0, -size * 0.07f},
            .shadowColour = kNight};
}

TextStyle Sentence(float size) {
    return {.face = Face::BodyBold, .size = size, .minSize = kSmallestText, .wrap = true, .lineHeight = 1.3f};
}

ShapeStyle Panel(Colour colour, float radius) {
    return {.radius = radius,
            .fill = Lighter(colour, 0.05f),
            .fillBottom = Darker(colour, 0.14f),
            .topEdge = 5,
            .topEdgeColour = WithAlpha(kWhite, 0.22f),
            .shadow = 24,
            .shadowOffset = {0, -10},
            .shadowColour = WithAlpha(Darker(kNight, 0.5f), 0.5f)};
}

ShapeStyle Well(float radius) {
    return {.radius = radius,
            .fill = WithAlpha(kNight, 0.85f),
            .fillBottom = WithAlpha(kNight, 0.6f),
            .topEdge = 5,
            .topEdgeColour = {0, 0, 0, 0.3f}};
}

ShapeStyle SpeechBubble() {
    ShapeStyle paper = Panel(Rgb(0xF4F7FF), 40);
    paper.border = 8;
    paper.borderColour = kNight;
    return paper;
}

ShapeStyle Key(Colour colour, float radius) {
    // KeyButton pads by this lip and SinkWhenPressed sinks by 0.7 of it, so both follow a change
    // here.
    return {.radius = radius,
            .fill = Lighter(colour, 0.18f),
            .fillBottom = Darker(colour, 0.05f),
            .topEdge = 6,
            .topEdgeColour = WithAlpha(kWhite, 0.45f),
            .lip = 12,
            .lipColour = Darker(colour, 0.36f),
            .shadow = 14,
            .shadowOffset = {0, -6},
            .shadowColour = WithAlpha(kNight, 0.5f)};
}

ShapeStyle Pill(Colour colour) {
    return {.radius = kFullyRound, .fill = Lighter(colour, 0.25f), .fillBottom = Darker(colour, 0.08f), .topEdge = 4};
}

}  // namespace vandoria::Theme
