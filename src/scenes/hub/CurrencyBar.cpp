/*
 * Builds the bar of currency counters at the top right, on a screen of its own, and hands its
 * component the pages it belongs to. The pages are looked up by name at once, so they must exist
 * before the bar is added.
 */
#include "progression/currency/MultipleCurrencyUIComponent.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/Kit.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr const char* kPagesWithTheBar[] = {"DashboardPage", "TeamRosterPage", "SoccerInfoPage",
                                            "HeroPath",      "StorePage",      "ARFilterPage"};

void AddCounter(const Node& bar, CurrencyType type, const std::string& art, const std::string& iconName) {
    const Box box = bar.Child("Counter").Size(256, 96);
    const Piece<Shape> pill = box.Plate(
        {.radius = kFullyRound, .fill = WithAlpha(kNight, 0.9f), .border = 4, .borderColour = kRaised, .shadow = 12});
    // Lets touches pass through this layer of the pill.
    pill.Fill({24, 12, 0, 12})->blocksTouches = false;

    const Piece<SingleCurrencyUIComponent> counter = box.With<SingleCurrencyUIComponent>();
    counter->currencyType = type;
    // The left inset of 72 keeps the number clear of the icon, which is 96 wide and sits on the
    // pill's left end.
    counter->currencyText = pill.Headline("0", 42).Fill({72, 0, 24, 0});
    counter->currencyImage = box.Picture(Art(art)).Named(iconName).Size(96, 96).At(Anchor::kLeft);
}

}  // namespace

void AddCurrencyBar(SceneObject& scene, const Node& pages) {
    const auto bar = Node(scene).Screen("CurrencyBar", kBarsLayer).With<MultipleCurrencyUIComponent>();
    const Box row = bar.Row({.gap = 24}).Named("Currencies").At(Anchor::kTopRight, {-kMargin, -36});
    AddCounter(row, CurrencyType::PRESTIGE, "currency/trophy", "TrophyTarget");
    AddCounter(row, CurrencyType::COIN, "currency/coin", "CoinTarget");
    AddCounter(row, CurrencyType::GEMS, "currency/gem", "GemTarget");

    bar->currencyContainer = row.Object();
    bar->onShown = {&*bar, &MultipleCurrencyUIComponent::GetPrestige};
    for (const char* name : kPagesWithTheBar) {
        // A scene may lack some of these pages; those are skipped.
        if (SceneObject* const page = pages.Object().FindChild(name)) {
            bar->pagesToActivateCurrencies.emplace_back(page->Get<Page>());
        }
    }
}

}  // namespace vandoria
