/*
 * Makes the figure's textures by filling the blanks of stencil drawings with colours, numbers and
 * other drawings, and parsing the result. Pictures for the face also go through OnFace, which
 * frames the drawing to one band of the head. That has to be the band whose mesh carries the
 * picture in Wardrobe, or the features would land in the wrong place.
 */
#include "scenes/figure/model/Paintwork.h"

#include <fmt/format.h>

#include "platform/engine/graphics/ParseArt.h"
#include "scenes/figure/model/Head.h"
#include "scenes/looks/Stencil.h"

namespace vandoria::figure {
namespace {

using namespace looks;

// White leaves the colour to the material, so that one picture serves for all hair colours.
constexpr looks::Rgb kUntinted = 0xFFFFFF;
constexpr float kSwatchRow = 0.9f;
constexpr float kLidTravel = 30;
constexpr float kDigitWidth = 54;

// Indexed by the kit's pattern, so the order has to follow that enumeration.
constexpr std::array kKitPatterns{"", "figure/stripes", "figure/hoops", "figure/sash"};
constexpr Pieces<Tattoo> kForearms{"figure/tattoo-star", "figure/tattoo-bands"};

/// Strokes, 32 wide and 76 high about the origin.
constexpr std::array kDigits{
    "M-16-20C-16-44 16-44 16-20V20C16 44-16 44-16 20Z",
    "M-12-26L4-38V38",
    "M-16-22C-16-44 18-44 16-18C14 0-14 16-16 38H16",
    "M-15-26C-8-44 17-42 15-20Q14-4-3-2Q17 0 16 19C16 43-10 44-16 26",
    "M9 38V-38L-18 17H18",
    "M14-38H-12L-14-5C4-14 17-2 16 16C16 43-10 44-16 27",
    "M11-37Q-16-34-16 14C-16 46 16 46 16 17C16-10-12-10-16 12",
    "M-16-38H16L-5 38",
    "M0-3C-20-6-19-38 0-38C19-38 20-6 0-3C-22 0-22 38 0 38C22 38 22 0 0-3Z",
    "M-11 37Q16 34 16-14C16-46-16-46-16-17C-16 10 12 10 16-12",
};

TexturePtr OnFace(const FaceBand& band, const Stencil& stencil, std::string_view piece) {
    return ParseArt(band.Frame(stencil.Fill(piece)));
}

Stencil Coloured(const std::string& blank, looks::Rgb colour) {
    Stencil stencil;
    stencil.SetColour(blank, colour);
    return stencil;
}

template <class Shape>
std::string_view PieceOf(const Pieces<Shape>& pieces, Shape shape) {
    return pieces.at(static_cast<size_t>(shape));
}

}  // namespace

UvRect SpotOf(Swatch swatch) {
    // Both corners are the same point in the middle of a colour, so that no neighbour bleeds in.
    // With five swatches, Trim is at u = 1.5 / 5 = 0.3.
    const Vec2 spot{(static_cast<float>(swatch) + 0.5f) / static_cast<float>(Swatch::Count), kSwatchRow};
    return {spot, spot};
}

TexturePtr PaintKit(const Kit& kit) {
    Stencil stencil = Coloured("shirt", kit.shirt);
    stencil.SetColour("trim", kit.trim);
    stencil.SetColour("shorts", kit.shorts);
    stencil.SetColour("socks", kit.socks);
    stencil.SetPiece("pattern", kKitPatterns.at(static_cast<size_t>(kit.pattern)));
    return ParseArt(stencil.Fill("figure/kit"));
}

TexturePtr PaintNumber(int number) {
    const std::string digits = std::to_string(number);
    std::string paths;
    // Centres the row on zero: a single digit is at 0, and two are at -27 and 27. A third would
    // reach 54 + 16 + 13 = 83, past the picture's half width of 80.
    for (float x = -kDigitWidth * static_cast<float>(digits.size() - 1) / 2; const char digit : digits) {
        // The index is checked, so a minus sign, which comes before '0', makes this throw.
        paths += fmt::format(R"svg(<path transform="translate({} 0)" d="{}"/>)svg", x, kDigits.at(digit - '0'));
        x += kDigitWidth;
    }
    // The digits are drawn twice, with a dark stroke of 26 and then a white one of 15 on top,
    // which leaves a rim of 5.5 on either side.
    return ParseArt(
        fmt::format(R"svg(<svg viewBox="0 0 160 128" fill="none" stroke-linejoin="round" stroke-linecap="round">)svg"
                    R"svg(<g transform="translate(80 62)"><g stroke="#{1:06X}" stroke-width="26">{0}</g>)svg"
                    R"svg(<g stroke="#FFFFFF" stroke-width="15">{0}</g></g></svg>)svg",
                    paths, kInk));
}

TexturePtr PaintTattoo(Tattoo tattoo) {
    return ParseArt(Coloured("tattooColour", kTattooColour).Fill(PieceOf(kForearms, tattoo)));
}

TexturePtr PaintEyes(const Eyes& eyes) {
    Stencil stencil = Coloured("iris", eyes.iris);
    // Fully open puts the lid at 153, and fully shut at 183, the height of the eyes.
    stencil.SetNumber("lid", 153 + kLidTravel * (1 - eyes.openness));
    stencil.SetPiece("eye", "figure/eye");
    return OnFace(kEyeBand, stencil, "figure/eyes");
}

TexturePtr PaintClosedEyes() {
    Stencil stencil;
    stencil.SetPiece("eye", "figure/eye-closed");
    return OnFace(kEyeBand, stencil, "figure/eyes");
}

TexturePtr PaintMouth(Mouth mouth) {
    // The mouth's skin has one fixed tone, as these pictures are made per mouth and not per
    // figure.
    return OnFace(kJawBand, Coloured("skin", kSkinTones[3]), PieceOf(kMouths, mouth));
}

TexturePtr PaintBrows(Brows brows) {
    return OnFace(kBrowBand, Coloured("browColour", kUntinted), PieceOf(kBrows, brows));
}

TexturePtr PaintBeard(Beard beard) {
    Stencil stencil = Coloured("beardColour", kUntinted);
    // Both edges lie 72 from the portrait's middle at 192.
    stencil.SetNumber("jawLeft", 120);
    stencil.SetNumber("jawRight", 264);
    // The rest of a full beard is modelled.
    return OnFace(kJawBand, stencil, PieceOf(kBeards, beard == Beard::Full ? Beard::Moustache : beard));
}

TexturePtr PaintGlasses(Glasses glasses, looks::Rgb colour) {
    return OnFace(kGlassesBand, Coloured("glassesColour", colour), PieceOf(kGlasses, glasses));
}

TexturePtr PaintShadow() {
    return ParseArt(Stencil().Fill("figure/shadow"));
}

}  // namespace vandoria::figure
