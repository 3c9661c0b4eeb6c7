#pragma once

#include "platform/ui/graphics/Shape.h"
#include "platform/ui/text/TextStyle.h"

/// The game's colours, type and measures. Measures are in the units of the 1920 by 1080 design, in steps of 8.
namespace vandoria::Theme {

inline constexpr Colour kNight = Rgb(0x0B1437);
inline constexpr Colour kPanel = Rgb(0x1B2A6B);
inline constexpr Colour kRaised = Rgb(0x2C3F9E);
inline constexpr Colour kAction = Rgb(0xFAC20E);
inline constexpr Colour kSky = Rgb(0x0DA1D3);
inline constexpr Colour kPitch = Rgb(0x35C759);
inline constexpr Colour kAlarm = Rgb(0xF0435A);
inline constexpr Colour kGem = Rgb(0xF04FD0);
inline constexpr Colour kSoftText = Rgb(0xA9B8F0);
/// Grey-blue, green, violet and gold.
inline constexpr Colour kRarities[] = {Rgb(0x7F97C4), Rgb(0x35C759), Rgb(0xA259F7), Rgb(0xFFB81C)};

inline constexpr float kMargin = 48;
inline constexpr float kHeaderHeight = 168;
inline constexpr float kButtonHeight = 104;
inline constexpr float kSmallestText = 26;

/// The order of the canvases. Pages and the match's display are at 0.
enum Layer {
    kBarsLayer = 10,
    kHintLayer = 50,
    kNoticeLayer = 60,
    kLoadingLayer = 80,
    kPopUpLayer = 100,
    kSystemLayer = 200
};

Colour Lighter(Colour colour, float amount);
Colour Darker(Colour colour, float amount);

/// Outlined capitals on one line, which shrink and then end in an ellipsis.
TextStyle Headline(float size);
/// Wrapping text.
TextStyle Sentence(float size);

/// Rounded, with a light top edge and a shadow.
ShapeStyle Panel(Colour colour = kPanel, float radius = 32);
/// Sunk into a panel.
ShapeStyle Well(float radius = 24);
/// What the coach says stands on it, in `kNight`.
ShapeStyle SpeechBubble();
/// With a thick lower lip.
ShapeStyle Key(Colour colour, float radius = 28);
/// A bar's filling, or a badge.
ShapeStyle Pill(Colour colour);

}  // namespace vandoria::Theme
