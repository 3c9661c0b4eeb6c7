/*
 * Builds the page that celebrates a new level, with a banner, sparkles, the reward and a button to
 * the dashboard. AddReward lays out the figure, the card and the counter and stores them in a
 * RewardShow, which fills them with data on its first frame. The layout thus needs no session or
 * catalogue while the scene is being built.
 */
#include <fmt/core.h>

#include "backend/cards/SoccerInformations.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/appearance/Customizer.h"
#include "platform/engine/animation/Animator.h"
#include "progression/heropath/LevelUpPage.h"
#include "scenes/cards/CardViews.h"
#include "scenes/figure/MenuFigure.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr float kRewardCardScale = 0.8f;

/// Lets the footballer of the reward celebrate, shows his card, and counts his cards up.
class RewardShow : public Component {
public:
    // AddReward sets these three, and OnFirstFrame uses them without a check, so they must be in
    // place before the first frame.
    Ref<Footballer> figure;
    Ref<FigureCard> card;
    Ref<Text> count;

private:
    void OnFirstFrame() override {
        // Shows the share t of the copies as a whole number: with 20 copies, t = 0.5 would read
        // "+10". The "+0" from AddReward stands during the delay.
        const auto show = [this](float t) { count->SetText(fmt::format("+{:.0f}", t * LevelUpPage::kRewardCopies)); };
        Tween(*this, 0.8f, show).SetDelay(0.3f);
        const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
        const CatalogItem* const item = FindItem(session.CatalogItems, LevelUpPage::kRewardCard);
        // Without the item in the catalogue the counter still runs, but the card and the figure
        // stay as they were built.
        if (!item) return;
        const CardPtr owned = FindCard(session.InventoryCards(), item->ItemId);
        // Prefers the player's own card and falls back to one made from the catalogue item.
        card->SetupCard(owned ? owned : std::make_shared<CardInfo>(*item, false));
        figure->customizer->customization = SoccerInformations::Parse(item->CustomData).gfx;
        figure->customizer->Init(false);
        figure->animator->SetTrigger("victory");
    }
};

void AddSparkles(const Node& page) {
    constexpr Vec3 kPlacesAndSizes[] = {{-760, 300, 120}, {-560, 400, 72}, {-820, -40, 80}, {-620, 120, 56},
                                        {740, 320, 112},  {560, 420, 64},  {820, 40, 88},   {700, -200, 64}};
    for (const Vec3& at : kPlacesAndSizes) {
        const Piece<Image> sparkle = page.Picture(Art("effects/sparkle")).Size(at.z, at.z);
        // The second value of the pulse follows the size, from 56 / 60 = 0.93 to 120 / 60 = 2, so
        // big and small sparkles differ.
        sparkle.At(Anchor::kCentre, Vec2(at)).And<Pulse>(0.35f, at.z / 60)->colour = kAction;
    }
}

void AddReward(const Node& page) {
    const Piece<RewardShow> show = page.Child("Reward").With<RewardShow>();
    // Spans -680 to -40 across the page, and the panel beside it -40 to 600, so the two meet
    // without overlapping.
    const Box figure = show.Child("Figure").Size(640, 800).At(Anchor::kCentre, {-360, -48});
    figure.And<Entrance>(Entrance::Kind::Pop, 0.1f);
    show->figure = BuildMenuFigure(figure.Object(), {.width = 640, .height = 800, .turn = -14});

    const Piece<Shape> panel = show.Panel().Width(640).At(Anchor::kCentre, {280, -56});
    panel.AsColumn({.padding = 40, .gap = 16}).And<Entrance>(Entrance::Kind::Pop, 0.25f);
    panel.Headline(Term("Your reward"), 44, kSoftText);
    const Box cards = panel.Row({.gap = 32});
    show->card = MakeFigureCard(cards.Child("Card"), kRewardCardScale).And<Bob>(8);
    show->count = cards.Headline("+0", 136, kAction).Width(256);
    panel.Headline(LevelUpPage::kRewardCard, 56);
    panel.Sentence(Term("LevelUpReward"), 34).GrowX();
}

}  // namespace

void BuildLevelUpPage(const Node& pages) {
    const PageBuilder<LevelUpPage> page(pages, "LevelUpPage");
    page->eventLevelPass = Sounds::kLevelUp;
    page.Backdrop(Scenery::Celebration);
    AddSparkles(page);

    ShapeStyle ribbon = Panel(kPitch, 20);
    ribbon.skew = 0.2f;
    const Piece<Shape> banner = page.Plate(ribbon).Size(960, 176).At(Anchor::kCentre, {0, 384}).Tilted(2);
    banner.And<Entrance>(Entrance::Kind::Pop).Headline(Term("Level up!"), 128);
    AddReward(page);
    page.Actions().PrimaryButton("Continue", Term("Continue")).OnClick(page, &LevelUpPage::ShowDash, "DashboardPage");
}

}  // namespace vandoria
