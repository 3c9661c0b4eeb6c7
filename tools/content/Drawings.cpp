#include "content/Drawings.h"

#include "scenes/looks/Looks.h"
#include "scenes/looks/Stencil.h"

namespace vandoria::content {
namespace {

using namespace looks;

constexpr std::array kPatterns{"patterns/plain", "patterns/stripes", "patterns/hoops", "patterns/sash"};
constexpr Pieces<HairStyle> kHair{"hair/crop",   "hair/afro",   "hair/quiff", "hair/long",
                                  "hair/spikes", "hair/mohawk", "hair/bun",   "hair/side-parting"};
constexpr Pieces<HairStyle> kBackHair{"", "hair/afro-back", "", "hair/long-back", "", "", "hair/bun-back", ""};
constexpr Pieces<Hat> kHats{"hats/headband", "hats/cap", "hats/beanie"};
constexpr Pieces<Tattoo> kTattoos{"tattoos/star", "tattoos/bands"};

// In the 384 units of a portrait.
constexpr float kMiddle = 192;
constexpr float kHalfChin = 48;
constexpr float kChinGrowth = 150;
constexpr float kLidTravel = 30;
constexpr float kHeadGrowth = 0.4f;
/// Degrees, by mouth: each mood holds its head its own way.
constexpr std::array kTilts{-4.0f, 3.0f, 0.0f, 5.0f, -3.0f};

template <size_t N>
std::string_view PieceOf(const std::array<std::string_view, N>& pieces, Slot slot) {
    return slot.type < 0 ? "" : Pick(pieces, slot.type);
}

void SetKit(Stencil& stencil, const Kit& kit) {
    stencil.SetColour("shirt", kit.shirt);
    stencil.SetColour("trim", kit.trim);
    stencil.SetPiece("pattern", kPatterns.at(static_cast<size_t>(kit.pattern)));
}

void SetBuild(Stencil& stencil, const Build& build) {
    const float halfChin = kHalfChin + kChinGrowth * (build.jaw - 1);
    stencil.SetNumber("shoulders", build.shoulders);
    stencil.SetNumber("headWidth", 1 + kHeadGrowth * (build.jaw - 1));
    stencil.SetNumber("jawLeft", kMiddle - halfChin);
    stencil.SetNumber("jawRight", kMiddle + halfChin);
}

void SetBody(Stencil& stencil, const Appearance& look) {
    const Kit& kit = Pick(kKits, look.body.at(0).material);
    const Rgb skin = Pick(kSkinTones, look.body.at(1).material);
    SetKit(stencil, kit);
    SetBuild(stencil, Pick(kBuilds, look.body.at(0).type));
    stencil.SetColour("skin", skin);
    stencil.SetColour("forearm", look.sleeves.type < 0 ? skin : kit.shirt);
    stencil.SetColour("tattooColour", kTattooColour);
    stencil.SetPiece("tattoo", PieceOf(kTattoos, look.tattoos));
}

void SetFace(Stencil& stencil, const Appearance& look) {
    const Eyes& eyes = Pick(kEyes, look.eyes.material);
    stencil.SetColour("iris", eyes.iris);
    stencil.SetNumber("lid", kLidTravel * (1 - eyes.openness));
    stencil.SetNumber("tilt", Pick(kTilts, look.mouth.material));
    stencil.SetPiece("mouth", Pick(kMouths, look.mouth.material));
    stencil.SetColour("browColour", Pick(kHairColours, look.eyebrows.material));
    stencil.SetPiece("brows", PieceOf(kBrows, look.eyebrows));
    stencil.SetColour("beardColour", Pick(kHairColours, look.beard.material));
    stencil.SetPiece("beard", PieceOf(kBeards, look.beard));
}

void SetHair(Stencil& stencil, const Appearance& look) {
    const bool covered = ShapeOf<Hat>(look.hats.type).value_or(Hat::Headband) != Hat::Headband;
    const bool tucked = covered && look.hair.type >= 0 && ShapeOf<HairStyle>(look.hair.type) != HairStyle::Long;
    const Slot hair = tucked ? Slot{.type = static_cast<int>(HairStyle::Crop)} : look.hair;
    stencil.SetColour("hair", Pick(kHairColours, look.hair.material));
    stencil.SetPiece("frontHair", PieceOf(kHair, hair));
    stencil.SetPiece("backHair", PieceOf(kBackHair, hair));
}

void SetProps(Stencil& stencil, const Appearance& look) {
    stencil.SetColour("hatColour", Pick(kPropColours, look.hats.material));
    stencil.SetPiece("hat", PieceOf(kHats, look.hats));
    stencil.SetColour("glassesColour", Pick(kPropColours, look.glasses.material));
    stencil.SetPiece("glasses", PieceOf(kGlasses, look.glasses));
    stencil.SetColour("gloveColour", Pick(kPropColours, look.gloves.material));
    stencil.SetPiece("gloves", look.gloves.type < 0 ? "" : "gloves");
    stencil.SetColour("armbandColour", Pick(kPropColours, look.shirtProps.material));
    stencil.SetPiece("armband", look.shirtProps.type < 0 ? "" : "armband");
}

std::string Tinted(std::string_view piece, Rgb colour) {
    Stencil stencil;
    stencil.SetColour("ground", colour);
    return stencil.Fill(piece);
}

}  // namespace

std::string Portrait(const Appearance& appearance) {
    Stencil stencil;
    for (const char* piece : {"body", "head", "eyes", "nose"}) stencil.SetPiece(piece, piece);
    SetBody(stencil, appearance);
    SetFace(stencil, appearance);
    SetHair(stencil, appearance);
    SetProps(stencil, appearance);
    return stencil.Fill("portrait");
}

std::string Crest(const Kit& kit, const std::string& emblem) {
    Stencil stencil;
    SetKit(stencil, kit);
    stencil.SetPiece("emblem", "emblems/" + emblem);
    return stencil.Fill("crest");
}

std::string Sunburst(Rgb colour) {
    return Tinted("ground", colour);
}

std::string Rosette(Rgb colour) {
    return Tinted("rosette", colour);
}

}  // namespace vandoria::content
