/*
 * Builds a small filter catalogue and a bare page of scene objects in code, then drives the page
 * through its toggles, its buy button and tracked faces, and checks what tiles, labels and faces
 * end up showing. Catalogue data goes from the container to the page, which makes its tiles
 * through BuildTile when it is shown; the tests read those tiles back through the categories. The
 * page object stays inactive while its fields are wired, so a test sets anything it wants
 * different before it calls Show. A second fixture leaves the page out and presses the face
 * swapper directly, against a manager that is handed its faces.
 */
#include "media/filters/ARFilterPage.h"
#include "media/filters/FaceSwapper.h"
#include "media/filters/FilterCategory.h"
#include "media/filters/FilterElement.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/widgets/ButtonExt.h"
#include "shell/widgets/ToggleExt.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace vandoria {
namespace {

// The three textures are empty and told apart only by pointer, which is all the comparisons in the
// tests need.
const TexturePtr kGold = std::make_shared<Texture>();
const TexturePtr kGem = std::make_shared<Texture>();
const TexturePtr kTemplateCost = std::make_shared<Texture>();

// Serves as the builder of the tile template: it runs once for each tile made and points the
// tile's fields at children of that tile's own object.
void BuildTile(SceneObject& object) {
    object.Add<ToggleExt>();
    FilterElement& tile = object.Add<FilterElement>();
    tile.filterLockedObj = &object.AddChild("Lock");
    tile.filterGlowObj = &object.AddChild("Glow");
    SceneObject& cost = object.AddChild("Cost");
    // The cost picture sits on the container object itself, so hiding the container hides the
    // picture with it.
    tile.filterCostContainer = &cost;
    // Starting with its own texture lets a test tell a picture that was never set (still
    // kTemplateCost) from one that was set to a currency or cleared to null.
    tile.filterCostImage = cost.Add<Image>(kTemplateCost);
    tile.filterImage = object.AddChild("Picture").Add<Image>();
    tile.filterFrameImage = object.AddChild("Frame").Add<Image>();
    tile.filterCostBackground = object.AddChild("CostBackground").Add<Image>();
    tile.filterNameText = object.AddChild("Name").Add<Text>();
    tile.filterCostText = object.AddChild("Price").Add<Text>();
    tile.targetSpriteForGoldCost = kGold;
    tile.targetSpriteForGemCost = kGem;
}

// The price alone decides the lock: 0 makes a filter that is unlocked from the start, 50 one that
// has to be bought.
std::shared_ptr<const FilterInfoSO> Filter(std::string name, int price, CurrencyType currency = CurrencyType::COIN) {
    auto filter = std::make_shared<FilterInfoSO>();
    filter->filterName = std::move(name);
    filter->isUnlocked = price == 0;
    filter->filterCurrencyCost = {currency, price};
    // On and off differ for both the frame and the cost background, because a selected tile is
    // recognised by comparing its colours with these.
    filter->frameColorOn = Rgb(0xFAC20E);
    filter->frameColorOff = Rgb(0x2C3F9E);
    filter->costBackgroundColorOn = Rgb(0x0B1437);
    filter->costBackgroundColorOff = Rgb(0x1B2A6B);
    filter->previewOnCameraColor = {1, 0.5f, 0.25f, 1};
    // The material carries the filter's name, so a face test can tell from the worn material which
    // filter was chosen.
    filter->worn.name = filter->filterName;
    return filter;
}

std::shared_ptr<const FilterCategoryListSO> Category(FilterCategoryType type,
                                                     std::vector<std::shared_ptr<const FilterInfoSO>> filters) {
    auto category = std::make_shared<FilterCategoryListSO>();
    category->filterCategoryType = type;
    // Every category shares the one builder, so tiles of different categories differ only in their
    // filter.
    category->filterElementTemplate = {"Tile", BuildTile};
    category->listOfFilters = std::move(filters);
    return category;
}

/// Flags (unlocked first), Hats (locked first) and Glasses.
std::shared_ptr<AllFilterCategoriesContainerSO> Catalogue() {
    auto catalogue = std::make_shared<AllFilterCategoriesContainerSO>();
    // The order inside each list matters, as the first filter is the one selected when its
    // category comes into view: Flags opens on a usable filter and Hats on a priced one.
    catalogue->m_listOfCategories = {
        Category(FilterCategoryType::Flags, {Filter("Sun", 0), Filter("Tide", 50, CurrencyType::GEMS)}),
        Category(FilterCategoryType::Hats, {Filter("Crown", 50, CurrencyType::COIN), Filter("Cone", 0)}),
        Category(FilterCategoryType::Glasses, {Filter("Specs", 0)})};
    return catalogue;
}

// The catalogue is a member with an initialiser, so it exists by the time the constructor body
// calls MakePage, although it is declared further down. It is also kept when a test makes a second
// page.
struct FilterPageTest : EngineTest {
    FilterPageTest() { MakePage(2); }

    /// The page, hidden until it is shown, with that many category tabs.
    void MakePage(int categories) {
        SceneObject& object = CreateObject("ARFilterPage");
        // Hidden before the page component goes on, so that its fields are all set by the time
        // Show makes it active.
        object.SetActive(false);
        page = object.Add<ARFilterPage>();
        page->allFilterCategoriesContainer = catalogue;
        page->filterElementsContainer = &object.AddChild("Tiles");
        SceneObject& tabs = object.AddChild("Tabs");
        ToggleGroup& group = tabs.Add<ToggleGroup>();
        for (int i = 0; i < categories; ++i) {
            SceneObject& tab = tabs.AddChild("Tab");
            // One group for all tabs, so that switching one on takes the other off.
            tab.Add<ToggleExt>().SetGroup(&group);
            FilterCategory& category = tab.Add<FilterCategory>();
            category.categoryText = tab.AddChild("Label").Add<Text>();
            page->filterCategories.emplace_back(&category);
        }
        SceneObject& button = object.AddChild("UseOrBuy");
        page->m_useBuyButton = button.Add<ButtonExt>();
        // The page's m_useBuyButtonText is not assigned here; Label() reads it, so the page has to
        // find this text under the button by itself.
        button.AddChild("Label").Add<Text>();
        page->m_cameraImage = object.AddChild("Camera").Add<Image>();
    }

    std::vector<Ref<FilterElement>> Tiles(int category) const {
        // The tiles exist only after Show, and at() throws for a category without a tab.
        return page->filterCategories.at(category)->filterElements();
    }

    // Asks for all the signs of a selection together: visible, switched on, glowing and in both
    // "on" colours. A false result says only that one of them is missing, so the tests check a
    // deselected tile sign by sign.
    static bool IsSelected(const FilterElement& tile) {
        return tile.Object().IsActive() && tile.toggleComp()->IsOn() && tile.filterGlowObj->IsActive() &&
               tile.filterFrameImage->colour == tile.filterInfo()->frameColorOn &&
               tile.filterCostBackground->colour == tile.filterInfo()->costBackgroundColorOn;
    }

    std::string Label() const { return page->m_useBuyButtonText->GetText(); }

    std::shared_ptr<AllFilterCategoriesContainerSO> catalogue = Catalogue();
    Ref<ARFilterPage> page;
};

TEST_F(FilterPageTest, BuildsTheCategoriesThatHaveATab) {
    const LogCapture log;
    page->Show();
    // Two tabs with two filters each give 4 tiles. Glasses has no tab in this fixture; its single
    // filter would have made it 5.
    ASSERT_EQ(page->filterElementsContainer->Children().size(), 4u);
    EXPECT_EQ(page->filterCategories[0]->Name(), "CategoryContainerFlags");
    EXPECT_EQ(page->filterCategories[1]->Name(), "CategoryContainerHats");
    EXPECT_EQ(Tiles(1).at(1)->filterInfo()->filterName, "Cone");
    EXPECT_TRUE(log.Has("Category: CategoryContainerFlags is active "));
    EXPECT_TRUE(log.Has("Sun is activated"));
    EXPECT_TRUE(log.Has("Crown is not activated"));
}

TEST_F(FilterPageTest, ShowingSelectsTheFirstFilterOfTheFirstCategoryToView) {
    // Hats is second both in the catalogue and among the tabs, so a page that simply opened its
    // first category would fail here.
    page->firstCategoryToView = FilterCategoryType::Hats;
    page->Show();
    const FilterElement& crown = *Tiles(1).at(0);
    EXPECT_TRUE(IsSelected(crown));
    EXPECT_FALSE(Tiles(1).at(1)->toggleComp()->IsOn());
    EXPECT_FALSE(Tiles(0).at(0)->Object().IsActive() || Tiles(0).at(1)->Object().IsActive());
    EXPECT_EQ(page->currentFilterElement().Get(), &crown);
    EXPECT_EQ(page->currentFilterCategoryType(), page->filterCategories[1]);
    // All filters built here have the same preview colour, so this shows that a colour was
    // applied, while the check of currentFilterElement pins down which tile was chosen.
    EXPECT_EQ(page->m_cameraImage->colour, crown.filterInfo()->previewOnCameraColor);
    // Crown is still locked, so the button offers its price instead of "USE".
    EXPECT_EQ(Label(), "50");
    // The label of the tab in view is yellow, given as 235/255 green and 4/255 blue; it goes back
    // to white once another tab is chosen.
    EXPECT_EQ(page->filterCategories[1]->categoryText->colour, Colour(1, 0.92156863f, 0.015686275f, 1));

    // Only the tab's toggle is touched. The page has to swap the visible tiles, select Sun and
    // change the button label in answer to it.
    page->filterCategories[0]->toggleComp->SetOn(true);
    EXPECT_TRUE(IsSelected(*Tiles(0).at(0)));
    EXPECT_FALSE(Tiles(1).at(0)->Object().IsActive() || Tiles(1).at(1)->Object().IsActive());
    EXPECT_EQ(page->currentFilterCategoryType(), page->filterCategories[0]);
    EXPECT_EQ(Label(), "USE");
    EXPECT_EQ(page->filterCategories[1]->categoryText->colour, kWhite);

    // At most one tile of all is on.
    Tiles(0).at(1)->toggleComp()->SetOn(true);
    EXPECT_TRUE(IsSelected(*Tiles(0).at(1)));
    EXPECT_FALSE(Tiles(0).at(0)->toggleComp()->IsOn() || Tiles(0).at(0)->filterGlowObj->IsActive());
    EXPECT_EQ(Tiles(0).at(0)->filterFrameImage->colour, Tiles(0).at(0)->filterInfo()->frameColorOff);
}

TEST_F(FilterPageTest, APriceShowsItsCurrencyAndAnOwnedFilterNone) {
    page->Show();
    const FilterElement& gems = *Tiles(0).at(1);
    EXPECT_EQ(gems.filterCostText->GetText(), "50");
    EXPECT_EQ(gems.filterCostImage->texture, kGem);
    EXPECT_TRUE(gems.filterLockedObj->IsActive());
    // Hats is not in view, yet its tiles are already filled in, because showing the page builds
    // the tiles of both tabs.
    const FilterElement& coins = *Tiles(1).at(0);
    EXPECT_EQ(coins.filterCostText->GetText(), "50");
    EXPECT_EQ(coins.filterCostImage->texture, kGold);
    const FilterElement& owned = *Tiles(0).at(0);
    EXPECT_EQ(owned.filterCostText->GetText(), "Owned");
    EXPECT_FALSE(owned.filterCostContainer->IsActive() || owned.filterLockedObj->IsActive());
    // A filter that is unlocked from the start never has its cost picture set, so the template's
    // one is still there behind the hidden container.
    EXPECT_EQ(owned.filterCostImage->texture, kTemplateCost);
}

TEST_F(FilterPageTest, BuyingUnlocksForAsLongAsThePageLives) {
    const LogCapture log;
    page->Show();
    // Sun is selected and already unlocked, so the same button equips it and buys nothing.
    page->BuyUseSelectedFilter();
    EXPECT_TRUE(log.Has("Now you have equipped : Sun"));

    FilterElement& tide = *Tiles(0).at(1);
    tide.toggleComp()->SetOn(true);
    EXPECT_EQ(Label(), "50");
    // With a locked filter selected the button buys it, and the label and tile change at once,
    // without another selection.
    page->BuyUseSelectedFilter();
    EXPECT_EQ(Label(), "USE");
    EXPECT_EQ(tide.filterCostText->GetText(), "Owned");
    EXPECT_FALSE(tide.filterLockedObj->IsActive() || tide.filterCostContainer->IsActive());
    // Buying clears the picture to null, unlike a filter owned from the start, which keeps the
    // template's.
    EXPECT_EQ(tide.filterCostImage->texture, nullptr);
    // The catalogue entries are shared as const and stay untouched by a purchase. The page keeps
    // the purchase itself, which is why a new page on the same catalogue has the filter locked
    // again.
    EXPECT_FALSE(catalogue->m_listOfCategories[0]->listOfFilters[1]->isUnlocked);

    // As after a scene load.
    page->Object().Destroy();
    // A frame runs between the two pages, so that the destroyed one is gone before its successor
    // is built.
    RunFrames(1);
    MakePage(2);
    page->Show();
    Tiles(0).at(1)->toggleComp()->SetOn(true);
    EXPECT_EQ(Label(), "50");
    EXPECT_TRUE(Tiles(0).at(1)->filterLockedObj->IsActive());
}

TEST_F(FilterPageTest, ListensOnceWhileEnabledAndNotAtAllWhileDisabled) {
    // Both events belong to their classes and not to a page, so they outlive a page that is
    // hidden; it has to take its own listeners off.
    auto& categories = FilterCategory::filterCategoryValueChanged();
    auto& elements = FilterElement::filterElementValueChanged();
    const auto listens = [&] {
        return categories.Contains(&*page, &ARFilterPage::OnCategoryChanged) &&
               elements.Contains(&*page, &ARFilterPage::OnElementChanged);
    };
    // Two rounds of showing and hiding come first, so that a listener left behind or added twice
    // would have piled up by the last Show.
    for (int i = 0; i < 2; ++i) {
        page->Show();
        page->Hide();
        EXPECT_FALSE(listens());
    }
    page->Show();
    ASSERT_TRUE(listens());
    // Removing each listener a single time must leave none. Had the page been added twice,
    // Contains would still find the second entry.
    categories.Remove(&*page, &ARFilterPage::OnCategoryChanged);
    elements.Remove(&*page, &ARFilterPage::OnElementChanged);
    EXPECT_FALSE(categories.Contains(&*page, &ARFilterPage::OnCategoryChanged));
    EXPECT_FALSE(elements.Contains(&*page, &ARFilterPage::OnElementChanged));
}

TEST_F(FilterPageTest, ATemplateWithoutATileOrAMissingFilterDropsThatTile) {
    SceneObject& parent = CreateObject("Parent");
    // The builder adds no FilterElement, so there is no tile to return and the result is null.
    EXPECT_EQ(FilterElement::InstantiateFilter({"Empty", [](SceneObject&) {}}, parent, Filter("A", 0)), nullptr);
    EXPECT_EQ(FilterElement::InstantiateFilter({"Tile", BuildTile}, parent, nullptr), nullptr);
    FilterElement* const made = FilterElement::InstantiateFilter({"Tile", BuildTile}, parent, Filter("B", 0));
    ASSERT_NE(made, nullptr);
    // Objects that were made and then dropped go within this frame; of the three attempts only
    // tile B may be left under the parent.
    RunFrames(1);
    EXPECT_EQ(parent.Children().size(), 1u);
    EXPECT_EQ(made->toggleComp()->GetGroup(), parent.Get<ToggleGroup>());
}

TEST_F(FilterPageTest, TheFaceInThePreviewWearsTheChosenFilterWhichTheWandTakesOffAndPutsOn) {
    SceneObject& faces = CreateObject("Faces");
    ARFaceManager& manager = faces.Add<ARFaceManager>();
    // Without the camera the faces come only from the calls to Track below.
    manager.usesCamera = false;
    page->faceSwapper = faces.Add<FaceSwapper>();
    RunFrames(1);
    manager.Track({{.id = 1, .width = 0.5f, .height = 0.5f}});
    // Looks the first face up anew on each call. A renderer without a material gives the name of a
    // default FaceMaterial, so the call needs a tracked face but not a dressed one.
    const auto worn = [&] {
        return manager.trackables().at(0)->meshRenderer()->material().value_or(FaceMaterial{}).name;
    };

    page->Show();
    EXPECT_EQ(worn(), "Sun");
    // With a filter chosen on the page, each press alternates between that filter and "None" and
    // does not step through a list.
    page->faceSwapper->SwitchFaceMaterial();
    EXPECT_EQ(worn(), "None");
    page->faceSwapper->SwitchFaceMaterial();
    EXPECT_EQ(worn(), "Sun");

    // A locked one is tried on as well, and so is the first of another category.
    Tiles(0).at(1)->toggleComp()->SetOn(true);
    EXPECT_EQ(worn(), "Tide");
    page->filterCategories[1]->toggleComp->SetOn(true);
    EXPECT_EQ(worn(), "Crown");
    // Face 1 is reported again and keeps its place, so the new face is at index 1. It has to be
    // dressed on arrival, because no selection happens after it.
    manager.Track({{.id = 1, .width = 0.5f, .height = 0.5f}, {.id = 2, .x = 0.5f, .width = 0.5f, .height = 0.5f}});
    EXPECT_EQ(manager.trackables().at(1)->meshRenderer()->material()->name, "Crown");
}

// Three materials and no page, so that presses walk the swapper's own list. The frame at the end
// lets both components start before a test tracks faces.
struct FaceSwapperTest : EngineTest {
    FaceSwapperTest() {
        SceneObject& object = CreateObject("Faces");
        manager = object.Add<ARFaceManager>();
        manager->usesCamera = false;
        swapper = object.Add<FaceSwapper>();
        for (const char* name : {"Crown", "Shades", "Cone"}) swapper->faceMaterials.push_back({.name = name});
        RunFrames(1);
    }

    // Writes one word for each tracked face in order, each followed by a space: "Crown Crown " for
    // two dressed faces, "- " for a face with no renderer or no material.
    std::string Worn() const {
        std::string names;
        for (const Ref<ARFace>& face : manager->trackables()) {
            const FaceMeshRenderer* const renderer = face->meshRenderer();
            names += renderer && renderer->material() ? renderer->material()->name + " " : "- ";
        }
        return names;
    }

    Ref<ARFaceManager> manager;
    Ref<FaceSwapper> swapper;
};

TEST_F(FaceSwapperTest, FourPressesLayMaterialsZeroOneTwoZeroOnEveryTrackedFace) {
    manager->Track({{.id = 1, .x = 0.1f, .y = 0.1f, .width = 0.3f, .height = 0.4f},
                    {.id = 2, .x = 0.6f, .y = 0.2f, .width = 0.3f, .height = 0.4f}});
    ASSERT_EQ(manager->trackables().size(), 2u);
    // A tracked face stays bare until the first press.
    EXPECT_EQ(Worn(), "- - ");
    std::vector<std::string> worn;
    for (int press = 0; press < 4; ++press) {
        swapper->SwitchFaceMaterial();
        worn.push_back(Worn());
    }
    EXPECT_EQ(worn, (std::vector<std::string>{"Crown Crown ", "Shades Shades ", "Cone Cone ", "Crown Crown "}));
    // The index names the material the next press will lay, not the one worn: four presses lay 0,
    // 1, 2 and 0 and leave it at 1.
    EXPECT_EQ(swapper->faceMaterialIndex, 1);

    // A face that is found later wears the same; one that is lost goes.
    manager->Track({{.id = 2, .x = 0.6f, .y = 0.2f, .width = 0.3f, .height = 0.4f},
                    {.id = 3, .x = 0.2f, .y = 0.2f, .width = 0.2f, .height = 0.3f}});
    // Face 1 is gone, face 2 is kept and moves to the front, and face 3 is new; no press comes
    // between, so face 3 got its material when it was found.
    EXPECT_EQ(Worn(), "Crown Crown ");
    EXPECT_EQ(manager->trackables().front()->trackableId, 2);
}

TEST_F(FaceSwapperTest, FacesWithoutARendererAreSkippedAndNoMaterialsChangeNothing) {
    // This prefab has no mesh renderer, so meshRenderer() gives null for its faces.
    manager->facePrefab = {"Face", [](SceneObject& object) -> ARFace& { return object.Add<ARFace>(); }};
    manager->Track({{.id = 1, .width = 0.5f, .height = 0.5f}});
    swapper->SwitchFaceMaterial();
    EXPECT_EQ(Worn(), "- ");
    // The index moves on even though no face could take the material.
    EXPECT_EQ(swapper->faceMaterialIndex, 1);

    // An empty list has nothing to wrap round to, so a press must leave the index where it was.
    swapper->faceMaterials.clear();
    swapper->SwitchFaceMaterial();
    EXPECT_EQ(swapper->faceMaterialIndex, 1);
}

}  // namespace
}  // namespace vandoria
