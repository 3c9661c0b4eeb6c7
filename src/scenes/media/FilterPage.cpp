/*
 * Builds the page on which the player tries face filters: a camera preview on the left, tabs and a
 * grid of filters on the right, and the use and play buttons below. The `Add` functions each build
 * one region and store in the page the parts it works with later. The grid is left empty here;
 * `BuildTile` describes a single tile and travels with the catalogue as a template. Within a
 * region, later children cover earlier ones, which the camera window relies on.
 */
#include "media/camera/CameraLocalStream.h"
#include "media/filters/ARFilterPage.h"
#include "media/filters/FaceSwapper.h"
#include "media/filters/FilterCategory.h"
#include "media/filters/FilterElement.h"
#include "platform/device/phone/Phone.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "scenes/media/Filters.h"
#include "scenes/sounds/Sounds.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {

using namespace Theme;

namespace {

using FilterPage = PageBuilder<ARFilterPage>;

// Four to three. The padding of 16 on each side leaves 904 by 670 for the camera's window.
constexpr Vec2 kPreviewSize{936, 702};
constexpr float kPreviewPadding = 16;
// The column's size follows from this: 3 * 264 + 2 * 24 = 840 wide, and 104 + 32 + 2 * 280 + 24 =
// 720 high.
constexpr Vec2 kTileSize{264, 280};
constexpr float kGap = 24;
/// The tabs above the grid of three by two tiles.
constexpr Vec2 kColumnSize{3 * kTileSize.x + 2 * kGap, kButtonHeight + 32 + 2 * kTileSize.y + kGap};

struct Tab {
    FilterCategoryType type;
    const char* label;
    const char* art;
};

// The order here is the order of the tabs on screen and of the page's `filterCategories`.
constexpr Tab kTabs[] = {{FilterCategoryType::Flags, "Flags", "filters/category-flags"},
                         {FilterCategoryType::Hats, "Hats", "filters/category-hats"},
                         {FilterCategoryType::Glasses, "Glasses", "filters/category-glasses"}};

// Builds one tile on an object that already exists, and gives its `FilterElement` the parts that
// change with the filter. From the top, the frame's 280 hold the picture's well from 14 to 168,
// the name from 168 to 216 and the cost from 218 to 266. A change to one of these heights has to
// be matched in the others.
void BuildTile(SceneObject& object) {
    const Box tile = Box(RectOf(object)).Size(kTileSize.x, kTileSize.y);
    const Piece<ToggleExt> toggle = tile.With<ToggleExt>();
    toggle->onPressedEvent = Sounds::kToggle;
    const Piece<FilterElement> element = tile.With<FilterElement>();

    // Made before the frame, so that it lies behind. Its fill is clear, which leaves the gold
    // shadow as the visible part.
    const Piece<Shape> glow = tile.Plate({.radius = 36,
                                          .fill = kClear,
                                          .shadow = 28,
                                          .shadowOffset = Vec2(0),
                                          .shadowColour = WithAlpha(kAction, 0.8f)});
    // Reaches 6 beyond the tile, and lets touches through so that this rim does not take them.
    glow.Fill(-6)->blocksTouches = false;
    element->filterGlowObj = glow.Object();

    // White at the top, so that the frame colours of the filter can tint it.
    ShapeStyle frameStyle = Panel(kWhite, 32);
    frameStyle.fillBottom = Rgb(0xC9CFE6);
    const Piece<Shape> frame = tile.Plate(frameStyle);
    toggle->targetGraphic = frame;
    element->filterFrameImage = frame;

    const Piece<Shape> well = frame.Plate(Well(22)).Fill({14, 14, 14, 112});
    well.Plate({.radius = 18,
                .fill = Rgb(0x2C3F9E),
                .fillBottom = Rgb(0x16225A),
                .stripes = 24,
                .stripeColour = WithAlpha(kWhite, 0.05f)})
        .Fill(6)
        ->blocksTouches = false;
    element->filterImage = well.Picture().Fill(18).And<Bob>(4, 2.8f);

    // Added after the picture, so that the lock lies over its corner. The offset has Y up: 10 to
    // the right and 10 down.
    const Piece<Shape> lock = well.Plate(Pill(kNight)).Size(56, 56).At(Anchor::kTopLeft, {10, -10});
    lock.Icon(Icons::kLock, 28);
    element->filterLockedObj = lock.Object();

    element->filterNameText = frame.Headline("", 30).Fill({16, 168, 16, 64});

    const Piece<Shape> cost = frame.Plate(Pill(kWhite)).Size(196, 48).At(Anchor::kBottom, {0, 14});
    cost.AsRow({.padding = {16, 0}, .gap = 8, .justify = Align::Centre});
    element->filterCostBackground = cost;
    // The coin or gem has a box of its own inside the pill, so that it can be switched off while
    // the text beside it stays.
    const Box currency = cost.Child("Currency").Size(40, 40);
    element->filterCostContainer = currency.Object();
    element->filterCostImage = currency.Picture().Fill();
    element->filterCostText = cost.Headline("", 30);
    // The element holds both pictures, as one tile may show a filter priced in either currency.
    element->targetSpriteForGoldCost = Art("currency/coin");
    element->targetSpriteForGemCost = Art("currency/gem");
}

// Adds a tab for each row of `kTabs`. The toggles share one group, which ties them together as a
// single choice.
void AddTabs(const FilterPage& page, const Box& column) {
    const Box row = column.Row({.gap = kGap}).Named("Categories").Height(kButtonHeight);
    ToggleGroup& group = *row.With<ToggleGroup>();
    for (const Tab& tab : kTabs) {
        const Piece<ToggleExt> toggle = row.Child(tab.label).Height(kButtonHeight).GrowX().With<ToggleExt>();
        toggle->onPressedEvent = Sounds::kToggle;
        // Both looks of the tab are built at full size, one over the other, and handed to the
        // toggle as its marks for off and on.
        toggle->offMark = toggle.Plate(Key(kPanel)).Fill().Object();
        ShapeStyle chosen = Key(kRaised);
        chosen.border = 5;
        chosen.borderColour = kAction;
        toggle->onMark = toggle.Plate(chosen).Fill().Object();
        // The 12 at the bottom moves the picture and the label up, off the key's lip.
        toggle.AsRow({.padding = {24, 0, 24, 12}, .gap = 16, .justify = Align::Centre});
        const Piece<FilterCategory> category = toggle.With<FilterCategory>();
        category->toggleComp = toggle;
        category->categoryImage = toggle.Picture(Art(tab.art)).Size(56, 56);
        category->categoryText = toggle.Headline(Term(tab.label), 38);
        // Joins the group once its marks and its category are in place.
        toggle->SetGroup(&group);
        page->filterCategories.emplace_back(&*category);
    }
}

void AddGrid(const FilterPage& page, const Box& column) {
    // Two rows with one gap make 2 * 280 + 24 = 584, which fits the six filters of a category
    // three to a row.
    const Box grid = column.Child("Filters").Height(2 * kTileSize.y + kGap);
    grid.AsGrid({.cell = kTileSize, .gap = Vec2(kGap), .columns = 3});
    page->filterElementsContainer = grid.Object();
}

/// Over the camera's place while the player refuses the camera: what that means, and the way to allow it.
Ref<SceneObject> AddRefusal(const Box& window) {
    // Solid, so that the camera's waiting words do not show through.
    const Piece<Shape> refusal = window.Plate({.radius = 24, .fill = kNight}).Named("CameraRefused").Fill();
    refusal.AsColumn({.padding = {96, 0}, .gap = 24, .justify = Align::Centre});
    refusal.Icon(Icons::kCamera, 96, kAlarm);
    refusal.Headline(Term("The camera is off"), 48);
    refusal.Sentence(Term("You have not let Vandoria use your camera. Allow it in the settings to try the filters on."),
                     36, kSoftText);
    const Piece<ButtonExt> settings = refusal.SecondaryButton("CameraSettings", Term("Settings")).Width(360);
    // The player's choice is changed in the phone's settings, so the button leads there rather
    // than asking for the camera again.
    settings->onClick.Add(&*settings, [] { Service<device::Phone>().OpenSettings(); });
    // Starts hidden. `AddPreview` hands the returned object to the camera stream as its `refusal`.
    refusal.Object().SetActive(false);
    return &refusal.Object();
}

// Stacks the window from back to front: the waiting words, the camera's picture over them, then
// the refusal over both. Changing that order would leave the words showing over the picture, or
// the refusal hidden behind it.
void AddPreview(const FilterPage& page, const Box& body) {
    const Piece<Shape> panel = body.Panel(kPanel).Named("Preview").Size(kPreviewSize.x, kPreviewSize.y);
    panel.At(Anchor::kLeft);
    // The mask clips what lies in the window to its rounded corners, including a worn filter that
    // reaches past the edge.
    const Box window = panel.Plate(Well(24)).Fill(kPreviewPadding).Child("Window").Fill().And<Mask>(24);

    const Box waiting = window.Column({.gap = 16, .justify = Align::Centre}).Fill();
    waiting.Icon(Icons::kCamera, 96, kSoftText);
    waiting.Sentence(Term("Starting the camera…"), 36, kSoftText);

    const Piece<Image> camera = window.Child("Camera").With<Image>();
    camera.Fill();
    const Piece<CameraLocalStream> stream = camera.With<CameraLocalStream>();
    // The camera starts when the stream is enabled, with no button to press.
    stream->shouldStartOnEnable = true;
    page->m_cameraImage = camera;

    // Fills the camera's own rectangle, so that positions on a face and positions in the picture
    // share one area.
    const Piece<ARFaceManager> faces = camera.Child("Faces").Fill().With<ARFaceManager>();
    stream->refusal = AddRefusal(window);
    const Piece<FaceSwapper> swapper = faces.With<FaceSwapper>();
    page->faceSwapper = swapper;

    // Belongs to the panel and not to the window, so the mask does not cut it and the refusal does
    // not cover it.
    const Piece<ButtonExt> swap = panel.IconButton("SwapFace", Icons::kMagic, Rgb(0xC643C9));
    swap.At(Anchor::kBottomRight, {-40, 40}).OnClick(swapper, &FaceSwapper::SwitchFaceMaterial);
}

void AddActions(const FilterPage& page) {
    page.Sentence(Term("Pick a filter to see it on your camera."), 32, kSoftText)
        .Aligned(Align::Start)
        .Size(kPreviewSize.x, 104)
        .At(Anchor::kBottomLeft, {kMargin, kMargin});

    const Box actions = page.Actions().And<Entrance>(Entrance::Kind::Rise);
    // "USE" is the starting label. The page gets the button and the currency picture, so that one
    // button can serve for using a filter and for buying it.
    const Piece<ButtonExt> use = actions.SecondaryButton("UseOrBuy", "USE", kPitch).Width(296);
    use.OnClick(page, &ARFilterPage::BuyUseSelectedFilter);
    const Piece<Image> currency = use.Picture().Size(56, 56);
    // The picture is added after the button's label, and index 0 moves it in front. It stays
    // hidden until a price has to be shown.
    currency.Object().SetSiblingIndex(0);
    currency.Hidden();
    use->buttonTextRef->style = Headline(48);
    page->m_useBuyButton = use;
    page->m_useBuyButtonCurrency = currency;
    page->coinPicture = Art("currency/coin");
    page->gemPicture = Art("currency/gem");

    const Piece<ButtonExt> play = actions.PrimaryButton("Play", Term("Play")).Width(400);
    // Moved to index 0 like the currency above, so that the turning ball stands before the word.
    play.Picture(Art("icons/ball")).Size(72, 72).And<Spin>(40).Object().SetSiblingIndex(0);
    play.OnClick(page, &ARFilterPage::OnPlayPressed);
}

}  // namespace

// Puts the page together. The backdrop comes first so that it lies behind the rest, and the tabs
// come before the grid because the column stacks its children in the order they are added.
void BuildARFilterPage(const Node& pages) {
    const FilterPage page(pages, "ARFilterPage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Face filters"), "DashboardPage");
    // Between the header and the actions, the preview keeps to the left and the filters to the right.
    const Box body = page.ContentAboveActions();
    AddPreview(page, body);
    const Box column = body.Column({.gap = 32}).Named("Choice").Size(kColumnSize.x, kColumnSize.y).At(Anchor::kRight);
    AddTabs(page, column);
    AddGrid(page, column);
    AddActions(page);
    // The template pairs a name with the function that builds a tile, so tiles can be made when a
    // category is shown instead of here.
    page->allFilterCategoriesContainer = FilterCatalogue({"FilterTile", BuildTile});
    page->firstCategoryToView = FilterCategoryType::Flags;
}

}  // namespace vandoria
