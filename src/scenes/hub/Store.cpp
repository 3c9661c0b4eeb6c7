/*
 * Builds the store page: a shelf that scrolls sideways, popups that confirm a purchase, and a line
 * for status messages. AddShelf makes the sections without tiles, and the page receives templates
 * in three widths from which tiles can be made later. MakeTile and AddPrice together form a tile,
 * both for those templates and for the preview in a popup. BuildStorePage adds the popups and the
 * status line after the shelf and the header, so that they lie on top.
 */
#include "progression/store/StorePage.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"

namespace vandoria {

using namespace Theme;
using namespace StoreStructures;

namespace {

using Store = PageBuilder<StorePage>;

constexpr float kTileHeight = 680;
constexpr float kTileWidth = 376;
constexpr float kHalfWidth = 456;
constexpr float kFullWidth = 600;
constexpr float kPreviewHeight = 560;

// Maps the keys of store items to pictures. Each tile gets the whole list and starts with an empty
// graphic, so a new kind of item needs an entry here to have a picture.
std::vector<StoreItemImage> Pictures() {
    return {{"lootbox0", Art("boxes/bronze")},
            {"lootbox1", Art("boxes/silver")},
            {"lootbox2", Art("boxes/gold")},
            {"lootbox3", Art("boxes/black")},
            {"coins0", Art("currency/coins-small")},
            {"coins1", Art("currency/coins-medium")},
            {"coins2", Art("currency/coins-large")},
            {"cards1", Art("cards/pack-rare")},
            {"cards2", Art("cards/pack-epic")},
            {"cards3", Art("cards/pack-legendary")},
            {"team", Art("cards/team")}};
}

/// All of a tile but its price.
Piece<StoreGridItem> MakeTile(const Node& node) {
    // The price is left out because it stands in a button on the shelf but in a plain well in the
    // preview. Callers add it with AddPrice.
    const Piece<StoreGridItem> tile = node.With<StoreGridItem>();
    ShapeStyle style = Panel(kWhite);
    style.fillBottom = Rgb(0x6A6A9A);
    style.border = 6;
    style.stripes = 40;
    style.stripeColour = WithAlpha(kNight, 0.05f);
    tile->backgroundColor = tile.Plate(style);

    // Starts 136 below the top, just where the title block ends, and leaves 160 at the bottom for
    // the price row.
    const Box stage = tile.Child("Stage").Fill({24, 136, 24, 160});
    const Piece<Image> glow = stage.Picture(Art("effects/glow")).Fill(-24);
    glow->colour = WithAlpha(kWhite, 0.7f);
    tile->graphic = stage.Picture().And<Bob>(6);
    tile->storeItemImages = Pictures();

    const Box top = tile.Child("Top").Fill({24, 32, 24, -136}, Anchor::kTopLeft, Anchor::kTopRight);
    tile->titleText = top.Headline("", 44);
    tile->amountText = top.Headline("", 80);
    const Piece<Text> special = tile.Badge("").At(Anchor::kTop, {0, 16}).Tilted(3);
    // The object and the text are the same badge, so hiding the field hides its text too.
    tile->specialField = special.Object();
    tile->specialFieldText = special;
    return tile;
}

template <class T>
void AddPrice(const Piece<StoreGridItem>& tile, const Piece<T>& row) {
    // Anchored to the bottom edge, the row reaches from 24 above it to 24 + kButtonHeight, so it
    // is exactly as high as a button.
    row.Fill({24, -24 - kButtonHeight, 24, 24}, Anchor::kBottomLeft, Anchor::kBottomRight);
    const Piece<Text> former = row.Headline("", 40, WithAlpha(kWhite, 0.8f));
    // Strikes the old price through: the anchors at half height and the insets of -4 give a bar 8
    // high that reaches 6 past each end. As a child of the text it follows its width and
    // disappears with it.
    former.Plate({.radius = 4, .fill = kAlarm}).Fill({-6, -4, -6, -4}, {0, 0.5f}, {1, 0.5f}).Tilted(-10);
    tile->formerPriceText = former;
    tile->priceCoinsGraphic = row.Picture(Art("currency/coin")).Size(64, 64).Object();
    tile->priceGemsGraphic = row.Picture(Art("currency/gem")).Size(64, 64).Object();
    tile->priceText = row.Headline("", 52);
}

Template<StoreGridItem> TileTemplate(std::string name, float width) {
    // Captures the width by value, because the function is kept in the template and runs after
    // TileTemplate has returned.
    const auto build = [width](SceneObject& object) -> StoreGridItem& {
        const Piece<StoreGridItem> tile = MakeTile(Box(RectOf(object)).Size(width, kTileHeight));
        // The button is at the same time the price row, so a tap on the price starts the purchase.
        const Piece<ButtonExt> buy = tile.Tile("Buy", Key(kPitch)).OnClick(tile, &StoreGridItem::BuyClicked);
        AddPrice(tile, buy.AsRow({.padding = {0, 0, 0, 12}, .gap = 12, .justify = Align::Centre}));
        return *tile;
    };
    return {std::move(name), build};
}

// The box holds the title and the tiles, so hiding it removes the whole section, while the group
// refers to the inner row alone.
struct Section {
    Box box;
    Piece<Text> title;
    StoreGroup group;
};

// The key becomes both the name of the object and the key of the group, so the two always agree.
Section AddSection(const Node& shelf, const std::string& key, std::string title, Colour colour) {
    const Box box = shelf.Column({.gap = 24, .align = Align::Start}).Named(key);
    const Piece<Text> header = box.Headline(std::move(title), 52).Height(72).Aligned(Align::Start);
    return {box, header, {key, box.Row({.gap = 24}).Named("Tiles").Object(), colour}};
}

void AddShelf(const Store& page) {
    // Widens the view by the margin on both sides, and the padding of the row below takes the same
    // amount back. The first tile lines up with the page, yet tiles can scroll out to the edge.
    const Box view = page.Content().Child("Shelf").Fill({-kMargin, 0});
    const Box shelf = Node::ScrollContent(view, kHorizontal).AsRow({.padding = {kMargin, 0}, .gap = 72});
    // The offer has its own fields and is not among storeGroups, so code that walks through those
    // groups does not reach it. Its title is empty until the page sets one.
    const Section offer = AddSection(shelf, "offer", "", Rgb(0xFF8A2B));
    offer.title->colour = kAction;
    page->specialOfferGo = offer.box.Object();
    page->specialOfferHeader = offer.title;
    page->specialOfferStoreGroup = offer.group;
    page->storeGroups = {AddSection(shelf, "lootboxes", Term("Boxes"), Rgb(0x22B4F0)).group,
                         AddSection(shelf, "specialpack", Term("Packs"), Rgb(0xA868FF)).group,
                         AddSection(shelf, "coins", Term("Coins"), Rgb(0x4F74FF)).group};
    page->emptyState = page.EmptyState(Art("empty/boxes"), Term("The shelves are empty. Come back soon!")).Object();
}

// Returns the hidden popup with its empty slot, which is as wide as the kind of tile that the
// popup is meant for.
StorePage::Confirmation AddConfirmation(const Store& page, std::string name, float previewWidth) {
    const Box popUp = page.Child(std::move(name)).Hidden();
    popUp.Dimmer();
    const Piece<Shape> panel = popUp.Panel().Width(840).At(Anchor::kCentre, {0, -32});
    panel.AsColumn({.padding = 40, .gap = 32}).And<Entrance>(Entrance::Kind::Pop);
    panel->style.border = 6;
    panel->style.borderColour = kRaised;
    panel.Headline(Term("Buy this?"), 64).GrowX();
    const Box slot = panel.Child("Slot").Size(previewWidth, kPreviewHeight);
    const Box buttons = panel.Row({.gap = 32});
    buttons.SecondaryButton("Decline", Term("Cancel"), kRaised).OnClick(page, &StorePage::DeclinePurchase);
    buttons.PrimaryButton("Confirm", Term("Buy")).OnClick(page, &StorePage::ConfirmPurchase);
    return {popUp.Object(), slot.Object()};
}

void AddConfirmations(const Store& page) {
    page->confirmationPopup = AddConfirmation(page, "Confirmation", kTileWidth);
    page->confirmationPopupSpecialHalf = AddConfirmation(page, "ConfirmationHalf", kHalfWidth);
    page->confirmationPopupSpecialFull = AddConfirmation(page, "ConfirmationFull", kFullWidth);
    // There is a single preview, and it starts in the slot of the first popup, so
    // confirmationPopup must be assigned before this line. The other two slots stay empty here.
    const Piece<StoreGridItem> preview = MakeTile(Node(*page->confirmationPopup.slot).Child("Preview"));
    // Uses a well instead of a button, so the preview shows the price but cannot start another
    // purchase.
    AddPrice(preview, preview.Well().AsRow({.gap = 12, .justify = Align::Centre}));
    page->itemtopurchase = preview;
}

void AddStatusLine(const Store& page) {
    ShapeStyle style = Panel(kNight);
    style.border = 6;
    style.borderColour = kAction;
    const Piece<Shape> plate = page.Plate(style).Named("Status").Width(1080).At(Anchor::kCentre).Hidden();
    // The plate lets touches through, so a message does not block the store beneath it.
    plate.AsColumn({.padding = 40}).And<Entrance>(Entrance::Kind::Pop)->blocksTouches = false;
    page->statusPlate = plate.Object();
    page->statusText = plate.Sentence("", 48).GrowX();
}

}  // namespace

void BuildStorePage(const Node& pages) {
    const Store page(pages, "StorePage");
    page.Backdrop(Scenery::Stripes);
    AddShelf(page);
    page.Header(Term("Store"), "DashboardPage");
    AddConfirmations(page);
    AddStatusLine(page);
    page->tileTemplate = TileTemplate("StoreTile", kTileWidth);
    page->HalfSpecial = TileTemplate("HalfSpecial", kHalfWidth);
    page->FullSpecial = TileTemplate("FullSpecial", kFullWidth);
    page->successSound = Sounds::kCoins;
    page->failureSound = Sounds::kError;
}

}  // namespace vandoria
