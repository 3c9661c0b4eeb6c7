/*
 * Builds cards, reward figures and their small parts out of kit nodes. The card makers start from
 * one blank, which sizes the node and lays down rim, window, portrait and name plate; they then
 * add a component and point its fields at those pieces. What goes on the foot strip is what tells
 * the kinds apart: a rarity label, an energy bar or a count of copies. Pieces are made from back
 * to front, so the order of the calls decides what covers what. Most sizes are multiplied by
 * `scale`, which lets one layout serve small tiles and large reveals.
 */
#include "scenes/cards/CardViews.h"

#include "scenes/figure/MenuFigure.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr Palette kRarityColours = std::to_array(kRarities);
constexpr float kRim = 6;
constexpr float kNameHeight = 72;
constexpr float kFootHeight = 44;

/// What every card has: a rim, a ground in its rarity's colour, a portrait, a name, and a strip at its foot.
struct Blank {
    Piece<Shape> rim;
    Piece<Shape> ground;
    Box window;
    Piece<CardPicture> portrait;
    Piece<Text> name;
    Box foot;
};

// Also resizes `node` itself, so whatever the caller has made to fill it follows the card's size.
Blank AddBlank(const Node& node, float scale) {
    RectOf(node.Object()).sizeDelta = kCardSize * scale;
    const Piece<Shape> rim = node.Plate({.radius = 24 * scale, .shadow = 16 * scale, .shadowOffset = {0, -6 * scale}});
    const Box inside = node.Child("Inside").Fill(kRim * scale).And<Mask>(19 * scale);
    // The last inset keeps the bottom for the name plate. At scale 1 the inside is 320 - 12 = 308
    // high and the plate takes 72 + 44 = 116, which leaves 192 for the window.
    const Box window = inside.Child("Window").Fill({0, 0, 0, (kNameHeight + kFootHeight) * scale});
    const Piece<Shape> ground =
        window.Plate({.fillBottom = Rgb(0x8C8CA8), .stripes = 28 * scale, .stripeColour = WithAlpha(kWhite, 0.1f)});
    window.Picture(Art("effects/glow"))->colour = WithAlpha(kWhite, 0.55f);
    const auto portrait = window.Picture().Size(200 * scale, 200 * scale).At(Anchor::kBottom).With<CardPicture>();

    const Piece<Shape> plate = inside.Plate({.fill = kPanel, .fillBottom = kNight, .topEdge = 3 * scale});
    // The plate's height is given as a share of the inside, 116 / 308 or about 0.38. `scale` would
    // cancel out of that fraction, so it is left out. Both terms must match the window's inset
    // above, or the plate and the window would overlap or part.
    plate.Fill(0, {0, 0}, {1, (kNameHeight + kFootHeight) / (kCardSize.y - 2 * kRim)});
    const Piece<Text> name =
        plate.Headline("", 28 * scale).Fill({8 * scale, 6 * scale, 8 * scale, kFootHeight * scale});
    name->style.wrap = true;
    name->style.lineHeight = 1.05f;
    const Box foot = plate.Child("Foot").Size(192 * scale, 36 * scale).At(Anchor::kBottom, {0, 10 * scale});
    // Touches pass through the shapes, so they do not take taps from a button on the node or
    // behind the card.
    for (const Piece<Shape>& shape : {rim, ground, plate}) shape->blocksTouches = false;
    return {rim, ground, window, portrait, name, foot};
}

// Fills in what the figure and energy cards share and leaves the foot empty, because the energy
// card puts its bar there.
Piece<FigureCard> AddFace(const Node& node, const Blank& blank, float scale) {
    const Piece<FigureCard> card = node.With<FigureCard>();
    card->cardImg = blank.portrait;
    card->nameCard = blank.name;
    card->cardBGimg = blank.ground;
    card->cardBG = card->labels = kRarityColours;
    card->soccerTypeColors = kRoleColours;
    const Tag shield = AddTag(node, Vec2(68, 48) * scale, kSmallestText * scale);
    shield.plate.At(Anchor::kTopLeft, Vec2(-6, 6) * scale);
    card->cardShield = shield.plate;
    card->shieldCardText = shield.text;
    return card;
}

Piece<FigureCard> AddFaceWithRarity(const Node& node, const Blank& blank, float scale) {
    const Piece<FigureCard> card = AddFace(node, blank, scale);
    // The plate keeps growing with `scale` while its text stops at 48. At 2.4 the plate is about
    // 461 by 86.
    const Tag label = AddTag(blank.foot, Vec2(192, 36) * scale, std::min(kSmallestText * scale, 48.0f));
    label.plate.At(Anchor::kCentre);
    card->labelcard = label.plate;
    card->rarityCard = label.text;
    return card;
}

Piece<Text> AddLevel(const Node& node, float scale) {
    const Tag level = AddTag(node, Vec2(56 * scale), 32 * scale, kRaised);
    level.plate.At(Anchor::kTopRight, Vec2(6 * scale));
    return level.text;
}

}  // namespace

Rect& AddSpot(const Node& parent, Vec2 offset) {
    return parent.Child("Spot").Size(8, 8).At(Anchor::kCentre, offset).Frame();
}

Piece<Slider> AddOverlaidBar(const Node& parent, Colour colour) {
    const Piece<Slider> bar = parent.Bar(colour).Fill();
    // With the bar's own shape off, whatever lies beneath shows wherever the filling does not
    // reach.
    bar.Object().Get<Shape>()->SetEnabled(false);
    return bar;
}

Tag AddTag(const Node& parent, Vec2 size, float textSize, Colour colour) {
    // The corners follow the height: a tag 36 high gets a radius of 12.
    const Piece<Shape> plate = parent.Plate({.radius = size.y / 3, .fillBottom = Rgb(0xC4C4D0), .topEdge = 4});
    plate.Size(size.x, size.y)->blocksTouches = false;
    plate->colour = colour;
    plate->style.shadow = 6;
    plate->style.shadowOffset = {0, -3};
    return {plate, plate.Headline("", textSize)};
}

std::pair<Piece<Slider>, Piece<Text>> AddCountBar(const Node& parent, float textSize) {
    const Piece<Slider> bar = parent.Bar(kWhite);
    return {bar, bar.Headline("", textSize)};
}

Piece<FigureCard> MakeFigureCard(const Node& node, float scale) {
    return AddFaceWithRarity(node, AddBlank(node, scale), scale);
}

Piece<FigureCard> MakeLivingCard(const Node& node, float scale) {
    const Blank blank = AddBlank(node, scale);
    // The figure's picture takes whole numbers, so the fraction is dropped: 208 * 2.4 = 499.2
    // becomes 499.
    const int side = static_cast<int>(208 * scale);
    const Box stand = blank.window.Child("Figure").Fill({0, 0, 0, 4});
    const Footballer& figure =
        BuildMenuFigure(stand.Object(), {.width = side, .height = side, .span = 2.2f, .ownKit = true});
    const Piece<FigureCard> card = AddFaceWithRarity(node, blank, scale);
    // `AddFace` has just pointed `cardImg` at the blank's portrait, so this has to come after it.
    // The card then holds the figure and no longer refers to the picture.
    card->cardImg = nullptr;
    card->playergfx = figure.customizer;
    return card;
}

Piece<EnergyCard> MakeEnergyCard(const Node& node, float scale) {
    const Blank blank = AddBlank(node, scale);
    const Piece<EnergyCard> card = node.With<EnergyCard>();
    card->face = AddFace(node, blank, scale);
    card->energyLevel = AddLevel(node, scale);
    // The order matters: the pale bar lies at the bottom, the white one without a groove on top of
    // it, and the text over both. Where `preslider` is further along than `slider`, the difference
    // shows as a pale stretch.
    card->preslider = blank.foot.Bar(Rgb(0xCFE6FF)).Fill();
    card->slider = AddOverlaidBar(blank.foot, kWhite);
    card->EnergyValue = blank.foot.Headline("", kSmallestText * scale);
    card->full = kPitch;
    card->incomplete = kSky;
    return card;
}

Piece<CardUIElement> MakeCardTile(const Node& node) {
    const Piece<CardUIElement> tile = node.With<CardUIElement>();
    // Made before the blank so that it lies behind the card. The inset of -2 lets it reach 2 units
    // past each edge.
    const Piece<Shape> glow =
        node.Plate({.radius = 24, .shadow = 28, .shadowOffset = Vec2(0), .shadowColour = Rgb(0x7FE3FF)}).Fill(-2);
    glow->blocksTouches = false;
    const Blank blank = AddBlank(node, 1);
    tile->glowSelected = glow;
    tile->imageborder = blank.rim;
    tile->BackgroundImage = blank.ground;
    tile->CardRawImage = blank.portrait;
    tile->CardNameText = blank.name;
    tile->CardLevelText = AddLevel(node, 1);
    const auto [bar, count] = AddCountBar(blank.foot, kSmallestText);
    tile->CardStackableSlider = bar.Fill();
    tile->StackableCounterText = count;
    tile->raritybackground.assign(kRarityColours.begin(), kRarityColours.end());
    tile->noUp = kSky;
    tile->yesUp = kPitch;
    node.With<ButtonExt>().OnClick(tile, &RosterTile::ChooseThisCard)->animateMe = true;
    return tile;
}

Box AddPiles(const Node& parent, const std::string& currency) {
    const Box piles = parent.Child("Piles");
    const std::string one = "currency/" + currency;
    const std::pair<std::string, float> sizes[] = {
        {one, 0.2f}, {one + "s-small", 0.1f}, {one + "s-small", 0}, {one + "s-medium", 0}, {one + "s-large", 0}};
    // The inset is a share of the parent on each side: 0.2 leaves the middle 60 percent for the
    // single coin, 0.1 leaves 80 percent. The small pile thus serves twice, first reduced and then
    // at full size, to make five steps from four pictures.
    for (const auto& [art, inset] : sizes) piles.Picture(Art(art)).Fill(0, Vec2(inset), Vec2(1 - inset)).Hidden();
    return piles;
}

Piece<CurrencyFigure> MakeCurrencyFigure(const Node& node, const std::string& currency, float scale) {
    // The same size as a card, so that currency and cards line up in one row.
    RectOf(node.Object()).sizeDelta = kCardSize * scale;
    ShapeStyle panel = Panel(kRaised, 24 * scale);
    panel.border = kRim * scale;
    node.Plate(panel)->blocksTouches = false;
    const Piece<CurrencyFigure> figure = node.With<CurrencyFigure>();
    const Box piles = AddPiles(node, currency).Size(184 * scale, 184 * scale).At(Anchor::kTop, {0, -24 * scale});
    figure->spriteContainer = piles.Object();
    figure->gemsValue =
        node.Headline("", 60 * scale).Size(200 * scale, 72 * scale).At(Anchor::kBottom, {0, 24 * scale});
    return figure;
}

Piece<Sparkles> AddSparkles(const Node& parent, float reach, int count) {
    constexpr Colour kColours[] = {kAction, kWhite, Rgb(0x7FE3FF), kGem};
    const Box burst = parent.Child("Sparkles").Size(8, 8).At(Anchor::kCentre);
    for (int i = 0; i < count; ++i) {
        // Sizes run 56, 80, 104 and start again.
        const float size = 56 + 24 * (i % 3);
        const Piece<Image> spark = burst.Picture(Art(i % 2 ? "effects/sparkle" : "effects/star"));
        // `i / 2` gives a star and the sparkle after it the same colour, and the four colours
        // repeat after eight sparks. Number 5 is a sparkle, 104 across, in the third colour.
        spark.Size(size, size).At(Anchor::kCentre).Hidden()->colour = kColours[i / 2 % std::size(kColours)];
    }
    return burst.With<Sparkles>(reach);
}

}  // namespace vandoria
