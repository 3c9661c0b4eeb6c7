/*
 * Turns three constant tables of flags, hats and glasses into the shared catalogue that the filter
 * page reads. `FilterCatalogue` makes one category per table, and `MakeFilter` turns each row into
 * a filter with its price, colours and place on the face. The tile template goes unchanged into
 * each category. The results are shared as const, so a filter's data stays fixed once the
 * catalogue is built.
 */
#include <optional>

#include "scenes/kit/Theme.h"
#include "scenes/media/Filters.h"

namespace vandoria {

using namespace Theme;

namespace {

// One row of a table. The order of the fields matters, as the tables fill them by position, and
// `place` may be left out because it comes last.
struct Entry {
    const char* name;
    const char* art;
    /// Zero for a filter that is unlocked from the start.
    int price;
    // Also given for a free filter, where the price of 0 makes it irrelevant to the cost.
    CurrencyType currency;
    // Goes to the filter's `previewOnCameraColor`; the worn picture has a colour of its own.
    Colour tint;
    /// Where it is worn, in shares of the face's box, Y up; none for where its category wears it.
    std::optional<Area> place = std::nullopt;
};

// A flag is painted on the cheek, a hat sits on the brow, and glasses go across the eyes.
constexpr Area kCheek{{0.1f, 0.24f}, {0.42f, 0.46f}};
// Shares may leave the range 0 to 1: this area starts at 0.72 of the face's height and ends half a
// face above its top, and is a tenth wider than the face on either side.
constexpr Area kBrow{{-0.1f, 0.72f}, {1.1f, 1.5f}};
constexpr Area kEyes{{-0.1f, 0.4f}, {1.1f, 0.84f}};
/// Paint lets the skin show through.
constexpr Colour kPaint{1, 1, 1, 0.85f};

constexpr CurrencyType kCoins = CurrencyType::COIN;
constexpr CurrencyType kGems = CurrencyType::GEMS;

// No flag names a place, so they are all worn on the cheek. On a face box of 200 by 200, that is x
// from 20 to 84 and y from 48 to 92.
constexpr Entry kFlags[] = {
    {"Sunburst", "flag-sunburst", 0, kCoins, {1, 0.86f, 0.62f, 1}},
    {"Tidewave", "flag-tidewave", 150, kCoins, {0.7f, 0.88f, 1, 1}},
    {"Evergreen", "flag-evergreen", 200, kCoins, {0.76f, 1, 0.74f, 1}},
    {"Nightstar", "flag-nightstar", 30, kGems, {0.72f, 0.74f, 1, 1}},
    {"Emberline", "flag-emberline", 300, kCoins, {1, 0.7f, 0.7f, 1}},
    {"Frostpeak", "flag-frostpeak", 50, kGems, {0.84f, 0.95f, 1, 1}},
};

// The cone has its own place, narrower and taller than `kBrow`; the other hats use the usual one.
constexpr Entry kHats[] = {
    {"Party Cone", "hat-party", 0, kCoins, {1, 0.8f, 0.95f, 1}, Area{{0.1f, 0.8f}, {0.9f, 1.75f}}},
    {"Top Hat", "hat-top", 250, kCoins, {0.84f, 0.84f, 0.9f, 1}},
    {"Crown", "hat-crown", 80, kGems, {1, 0.92f, 0.6f, 1}},
    {"Ranch Hat", "hat-ranch", 180, kCoins, {1, 0.84f, 0.7f, 1}},
    {"Beanie", "hat-beanie", 120, kCoins, {0.78f, 0.9f, 1, 1}},
    {"Wizard Hat", "hat-wizard", 60, kGems, {0.86f, 0.74f, 1, 1}},
};

// The star shades are a little larger than `kEyes` on all four sides, so they bring their own
// place.
constexpr Entry kGlasses[] = {
    {"Round Specs", "glasses-round", 0, kCoins, {1, 0.93f, 0.82f, 1}},
    {"Star Shades", "glasses-star", 40, kGems, {1, 0.76f, 0.94f, 1}, Area{{-0.12f, 0.38f}, {1.12f, 0.86f}}},
    {"Heart Specs", "glasses-heart", 160, kCoins, {1, 0.74f, 0.78f, 1}},
    {"Aviators", "glasses-aviator", 220, kCoins, {0.9f, 0.86f, 0.7f, 1}},
    {"Neon Visor", "glasses-visor", 50, kGems, {0.66f, 1, 1, 1}},
    {"Pixel Shades", "glasses-pixel", 100, kCoins, {0.8f, 0.8f, 0.84f, 1}},
};

// Takes from the row what differs between filters and sets the same tile colours for them all. The
// On and Off colours come in pairs, for a tile that is chosen and one that is not.
std::shared_ptr<const FilterInfoSO> MakeFilter(FilterCategoryType type, const Entry& entry) {
    auto filter = std::make_shared<FilterInfoSO>();
    filter->filterName = entry.name;
    filter->filterImage = Art(std::string("filters/") + entry.art);
    // The price alone decides: "Sunburst" at 0 starts unlocked, while "Crown" at 80 gems starts
    // locked.
    filter->isUnlocked = entry.price == 0;
    filter->filterCurrencyCost = {.resourceType = entry.currency, .resourceValue = entry.price};
    filter->filterBackgroundColorOn = kRaised;
    filter->filterBackgroundColorOff = kPanel;
    filter->costTextColorOn = kWhite;
    filter->costTextColorOff = kSoftText;
    filter->costBackgroundColorOn = kNight;
    filter->costBackgroundColorOff = Darker(kPanel, 0.2f);
    filter->frameColorOn = kAction;
    filter->frameColorOff = kRaised;
    filter->previewOnCameraColor = entry.tint;
    const bool isFlag = type == FilterCategoryType::Flags;
    // Anything that is neither a flag nor a hat falls through to the eyes, so a new category needs
    // its own case here.
    const Area usual = isFlag ? kCheek : type == FilterCategoryType::Hats ? kBrow : kEyes;
    // The row's own place wins over the usual one. Flags are slightly transparent, while hats and
    // glasses are drawn in plain white, which keeps the picture's colours.
    filter->worn = {entry.name, filter->filterImage, isFlag ? kPaint : kWhite, entry.place.value_or(usual)};
    return filter;
}

// Takes the table by reference to its array, so that its length comes from the type and rows can
// be added without a count to update.
template <size_t N>
std::shared_ptr<const FilterCategoryListSO> MakeCategory(FilterCategoryType type, const Entry (&entries)[N],
                                                         const FilterTileTemplate& tile) {
    auto category = std::make_shared<FilterCategoryListSO>();
    category->filterCategoryType = type;
    category->filterElementTemplate = tile;
    // The filters keep the order of the table.
    for (const Entry& entry : entries) category->listOfFilters.push_back(MakeFilter(type, entry));
    return category;
}

}  // namespace

std::shared_ptr<const AllFilterCategoriesContainerSO> FilterCatalogue(const FilterTileTemplate& tile) {
    auto catalogue = std::make_shared<AllFilterCategoriesContainerSO>();
    catalogue->m_listOfCategories = {MakeCategory(FilterCategoryType::Flags, kFlags, tile),
                                     MakeCategory(FilterCategoryType::Hats, kHats, tile),
                                     MakeCategory(FilterCategoryType::Glasses, kGlasses, tile)};
    // Stands for wearing nothing. It is unlocked and has no picture or place set, and it is kept
    // apart from the categories, so it is not in their lists.
    auto none = std::make_shared<FilterInfoSO>();
    none->filterName = "None";
    none->isUnlocked = true;
    catalogue->m_noFilterInfo = std::move(none);
    return catalogue;
}

}  // namespace vandoria
