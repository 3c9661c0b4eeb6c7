#pragma once

#include "progression/cards/widgets/CardTiles.h"
#include "progression/cards/widgets/CurrencyFigure.h"
#include "progression/cards/widgets/EnergyCard.h"
#include "scenes/kit/Kit.h"
#include "shell/widgets/Sparkles.h"

// The looks of cards and rewards. A `Make` function turns `node` itself into the view, so it also serves a template.
namespace vandoria {

inline constexpr Palette kRoleColours{Rgb(0xFF8A1F), Theme::kSky, Theme::kPitch, Theme::kAlarm};
inline constexpr const char* kRoleArt[] = {"roles/goalkeeper", "roles/defender", "roles/support", "roles/sniper"};
/// The smallest that a card can be read at.
inline constexpr Vec2 kCardSize{224, 320};

/// `scale` multiplies `kCardSize`.
Piece<FigureCard> MakeFigureCard(const Node& node, float scale = 1);
/// With the footballer himself in place of his portrait.
Piece<FigureCard> MakeLivingCard(const Node& node, float scale);
Piece<EnergyCard> MakeEnergyCard(const Node& node, float scale = 1);
Piece<CardUIElement> MakeCardTile(const Node& node);
/// `currency` is "coin" or "gem".
Piece<CurrencyFigure> MakeCurrencyFigure(const Node& node, const std::string& currency, float scale = 1);

/// Five hidden piles of "coin" or "gem", smallest first.
Box AddPiles(const Node& parent, const std::string& currency);
Piece<Sparkles> AddSparkles(const Node& parent, float reach, int count = 28);
/// A point that far from the middle of `parent`, for a hint to go to.
Rect& AddSpot(const Node& parent, Vec2 offset);
/// A bar without a groove, to lie on another.
Piece<Slider> AddOverlaidBar(const Node& parent, Colour colour);

/// A text on a shape of its own.
struct Tag {
    Piece<Shape> plate;
    Piece<Text> text;
};

Tag AddTag(const Node& parent, Vec2 size, float textSize, Colour colour = kWhite);
/// A bar whose filling can be painted any colour, with a count on it.
std::pair<Piece<Slider>, Piece<Text>> AddCountBar(const Node& parent, float textSize);

}  // namespace vandoria
