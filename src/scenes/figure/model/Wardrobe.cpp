/*
 * Builds the meshes and materials from which figures are put together. The constructor fills the
 * tables in three steps, and AddAccessories reads the uniforms that AddBody made, so their order
 * matters. Entries keep the order of the looks they come from, which lets a look's index find its
 * entry. The materials of a variation follow the order of the mesh's parts.
 */
#include "scenes/figure/model/Wardrobe.h"

#include "scenes/figure/model/Body.h"
#include "scenes/figure/model/Head.h"
#include "scenes/figure/model/Headwear.h"
#include "scenes/figure/model/Paintwork.h"

namespace vandoria::figure {
namespace {

using namespace looks;
using Materials = std::vector<Material>;

constexpr float kOutline = 0.021f;
constexpr int kShirtNumbers = 100;

/// The order in which pictures lie on the face.
enum Coat { kStubbleCoat, kFeatureCoat, kHairCoat, kGlassesCoat };

Material Decal(TexturePtr picture, Coat coat, Colour colour = kWhite) {
    return {.colour = colour, .texture = std::move(picture), .blending = Blending::Decal, .order = coat};
}

template <class Table, class Make>
auto Each(const Table& table, Make make) {
    // The first entry only serves to name the type and is not evaluated, so an empty table gives
    // an empty result.
    std::vector<decltype(make(table[0]))> made;
    for (const auto& entry : table) made.push_back(make(entry));
    return made;
}

template <class Shape>
std::vector<Shape> All() {
    std::vector<Shape> shapes;
    // Relies on the enumerators counting up from 0 without gaps, with Count last.
    for (int i = 0; i < static_cast<int>(Shape::Count); ++i) shapes.push_back(static_cast<Shape>(i));
    return shapes;
}

Material Plain(uint32_t colour) {
    // Qualified because looks, whose names are in scope here, has an Rgb of its own.
    return Toon(vandoria::Rgb(colour));
}

Materials WithWhite(uint32_t colour) {
    return {Plain(colour), Toon(kWhite)};
}

MeshPtr MeshOf(const FaceBand& band) {
    Sculptor sculptor;
    band.Sculpt(sculptor);
    return sculptor.Build();
}

MeshPtr StarsMesh() {
    constexpr int kStars = 3;
    // Has to be even: the rim alternates between a long and a short radius, and column 10 must
    // meet column 0.
    constexpr int kCorners = 10;
    MeshBuilder builder;
    for (int star = 0; star < kStars; ++star) {
        const float turn = static_cast<float>(star) / kStars;
        builder.Place(AroundY(turn) * 0.42f, {60, -360 * turn, 0}).Grid(kCorners, 2, [](int column, int row) {
            const Vec3 rim = AroundY(static_cast<float>(column) / kCorners) * (column % 2 ? 0.075f : 0.15f);
            // The first and last rows each shrink to a point, above and below the middle, which
            // makes the star a closed solid.
            return Vertex{.position = row == 1 ? rim : kUp * (row == 0 ? 0.05f : -0.05f)};
        });
    }
    return builder.Build();
}

}  // namespace

Material Toon(Colour colour, TexturePtr texture) {
    return {.colour = colour, .texture = std::move(texture), .shading = Shading::Toon, .outline = kOutline};
}

Wardrobe::Wardrobe() : dizzyStars(StarsMesh()), shadow(PaintShadow()) {
    AddBody();
    AddHair();
    AddAccessories();
}

void Wardrobe::AddBody() {
    body = BareBodyMesh();
    eyeBand = MeshOf(kEyeBand);
    mouthBand = MeshOf(kJawBand);
    numberPatch = NumberMesh();

    // The tint is white so that the colours in the kit's picture come through as painted.
    uniforms = Each(kKits, [](const Kit& kit) { return Toon(kWhite, PaintKit(kit)); });
    skins = Each(kSkinTones, Plain);
    shoes = Each(kBootColours, Plain);
    eyes = Each(kEyes, [](const Eyes& each) { return Decal(PaintEyes(each), kFeatureCoat); });
    closedEyes = Decal(PaintClosedEyes(), kFeatureCoat);
    mouths = Each(All<Mouth>(), [](Mouth mouth) { return Decal(PaintMouth(mouth), kFeatureCoat); });
    // The index in the table is the number on the shirt.
    for (int number = 0; number < kShirtNumbers; ++number) numbers.push_back(Decal(PaintNumber(number), kFeatureCoat));
}

void Wardrobe::AddHair() {
    for (const HairStyle style : All<HairStyle>()) {
        props.push_back({SocketBody::hair, HairMesh(style), Each(kHairColours, WithWhite)});
    }
    const auto tinted = [](const TexturePtr& picture, Coat coat) {
        return Each(kHairColours, [&](uint32_t colour) {
            // The picture goes on the face band and the plain colour on whatever stands out from
            // it. All colours share one white picture and differ only in tint.
            return Materials{Decal(picture, coat, vandoria::Rgb(colour)), Plain(colour)};
        });
    };
    for (const Beard beard : All<Beard>()) {
        // Stubble lies under the picture of the mouth, and the other beards over it.
        const Coat coat = beard == Beard::Stubble ? kStubbleCoat : kHairCoat;
        props.push_back({SocketBody::beard, BeardMesh(beard), tinted(PaintBeard(beard), coat)});
    }
    for (const Brows brows : All<Brows>()) {
        props.push_back({SocketBody::eyebrows, MeshOf(kBrowBand), tinted(PaintBrows(brows), kHairCoat)});
    }
}

void Wardrobe::AddAccessories() {
    const std::vector<Materials> colours = Each(kPropColours, WithWhite);
    props.push_back({SocketBody::gloves, GlovesMesh(), colours});
    props.push_back({SocketBody::shirtprop, ArmbandMesh(), colours});
    // Reuses the kits' own materials in the same order, so that a kit's index also finds its
    // sleeves. The uniforms must be filled by now, or there would be no variations.
    props.push_back({SocketBody::sleeves, LongSleevesMesh(), Each(uniforms, [](auto& kit) { return Materials{kit}; })});
    for (const Hat hat : All<Hat>()) props.push_back({SocketBody::hat, HatMesh(hat), colours});
    for (const Glasses glasses : All<Glasses>()) {
        // Here the colour is painted into the picture, so there is a texture for every pairing of
        // glasses and colour, unlike for beards.
        const auto lenses = [&](uint32_t colour) {
            return Materials{Decal(PaintGlasses(glasses, colour), kGlassesCoat)};
        };
        props.push_back({SocketBody::glasses, MeshOf(kGlassesBand), Each(kPropColours, lenses)});
    }
    for (const Tattoo tattoo : All<Tattoo>()) {
        // A tattoo has a single variation, as its colour is fixed.
        props.push_back({SocketBody::tatoo, TattooMesh(), {Materials{Decal(PaintTattoo(tattoo), kFeatureCoat)}}});
    }
}

}  // namespace vandoria::figure
