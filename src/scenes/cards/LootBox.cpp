/*
 * Builds the loot box page as a stack of panels: the closed box, its opening, coins, gems, a new
 * card, experience and the recap. Besides the closed box they start hidden, and the page receives
 * references to them, so the page decides which one shows. Control passes back to it through
 * button callbacks and through an event near the end of the opening clip. Cards, currency figures
 * and sparkles come from the shared card views; the recap gets templates instead of finished
 * views, as its contents are not known here. Backdrop, panels and controls are made in that order,
 * which puts the controls in front.
 */
#include "platform/engine/animation/Animator.h"
#include "progression/loot/LootBoxPage.h"
#include "scenes/cards/CardPages.h"
#include "scenes/cards/CardViews.h"
#include "scenes/figure/MenuFigure.h"
#include "scenes/sounds/Sounds.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {

using namespace Theme;

namespace {

using Builder = PageBuilder<LootBoxPage>;
using enum Entrance::Kind;

constexpr float kBoxSize = 600;
constexpr float kBurstTime = 0.9f;
constexpr float kFlipTime = 0.3f;
constexpr float kRevealScale = 2.1f;
constexpr float kRecapCardScale = 1.5f;

/// Shrinks its object so that a long row of cards stays on the screen.
class RowFitter : public Component {
public:
    explicit RowFitter(SceneObject& row) : row(row) {}

private:
    static constexpr float kCardsAcross = 6.6f;
    /// A short recap grows up to this, so that three cards do not stand small in an empty screen.
    static constexpr float kMostGrowth = 1.6f;

    // Works from the current number of children, so the scale follows as rewards are added. Ten
    // cards give 6.6 / 10 = 0.66; three would give 2.2 and are held at 1.6, a limit that applies
    // up to four cards. The floor of 1 avoids dividing by zero while the row is empty.
    void LateUpdate() override {
        const float cards = std::max(1.0f, static_cast<float>(row->Children().size()));
        Object().localScale = Vec3(std::min(kMostGrowth, kCardsAcross / cards));
    }

    Ref<SceneObject> row;
};

// The 8 by 8 size merely marks a centre: the contents are anchored to it and spread far beyond.
Box AddPanel(const Builder& page, std::string name) {
    return page.Child(std::move(name)).Size(8, 8).At(Anchor::kCentre, {0, -8}).Hidden();
}

void AddGlow(const Node& parent, Colour colour) {
    parent.Picture(Art("effects/glow")).Size(1100, 1100).At(Anchor::kCentre).And<Pulse>(0.08f)->colour = colour;
}

// The lambda keeps a reference to `object` and the bare `event` pointer, so both must outlive the
// callback.
Callback<> Sounding(SceneObject& object, const char* event) {
    return {&object, [&object, event] { SoundManager::Instance()->PlayOneShotAttached(event, object); }};
}

void AddClosedBox(const Builder& page) {
    const Box panel = page.Child("Closed");
    page->closedLootBoxPanel = panel.Object();
    // The box, its glow and the button sit under `Ground`, while the empty picture and the
    // headline are its siblings. The page can therefore hide the box and still show those.
    const Box ground = panel.Child("Ground");
    page->bglootbox = ground.Object();
    page->emptyPicture = panel.Picture(Art("empty/boxes")).Size(448, 448).At(Anchor::kCentre).Object();
    AddGlow(ground, WithAlpha(kAction, 0.55f));
    const auto box = ground.Tappable("Box").Size(kBoxSize, kBoxSize).At(Anchor::kCentre, {0, -8});
    box.OnClick(page, &LootBoxPage::OpenNextLootBox).And<Entrance>(Pop);
    page->lootBoxImage = box.Picture().And<Bob>(14, 1.8f);
    PageParts::Actions(ground)
        .PrimaryButton("Open", Term("Open"))
        .Width(400)
        .OnClick(page, &LootBoxPage::OpenNextLootBox);
    page->openlootBoxText = panel.Headline("", 72).Size(1400, 96).At(Anchor::kCentre, {0, 352});
}

/// The box rattles ever harder and crouches; then its lid flies off in a flash.
void AddOpeningBox(const Builder& page) {
    const Box panel = AddPanel(page, "Opening");
    page->openedLootBoxPanel = panel.Object();
    AddGlow(panel, WithAlpha(kAction, 0.55f));
    const Box box = panel.Child("Box").Size(kBoxSize, kBoxSize).At(Anchor::kCentre);
    // Made before base and lid so that it shines from behind them. As children of `box`, the three
    // share its rattle and its squash.
    const Box flash = box.Child("Flash");
    flash.Rays(1300, WithAlpha(kAction, 0.9f)).At(Anchor::kCentre);
    AddGlow(flash, kWhite);
    page->baseImage = box.Picture();
    const Piece<Image> lid = box.Picture();
    page->lidImage = lid;
    AddSparkles(panel, 900, 44)->playsAfter = kBurstTime;

    std::vector<vandoria::Key<Vec3>> rattle{{0, Vec3(0)}};
    // The turns change sides and widen: 2.7 one way at 0.075 s, 3.4 the other way at 0.15 s, up to
    // 9.7 at 0.825 s. The key added after the loop brings the box upright just as the lid leaves.
    for (int i = 1; i < 12; ++i) rattle.push_back({kBurstTime * i / 12, {0, 0, (i % 2 ? 1 : -1) * (2 + 0.7f * i)}});
    rattle.push_back({kBurstTime, Vec3(0)});
    // Two keys for a change that starts at the burst and is over 0.35 s later, at 1.25 s. Lid and
    // flash share it, which keeps them in step.
    const auto atBurst = [](Vec3 before, Vec3 after) {
        return std::vector<vandoria::Key<Vec3>>{{kBurstTime, before}, {kBurstTime + 0.35f, after, Ease::OutQuad}};
    };
    Animator& animator = *panel.With<Animator>();
    Clip clip{.duration = kBurstTime + 0.7f};
    clip.Keys(animator.BindRotation(box.Object()), rattle);
    // The box is squashed at the burst, springs up taller than normal a tenth of a second later,
    // and is back to its own shape at 1.2 s.
    clip.Keys(animator.BindScale(box.Object()),
              {{0.5f, Vec3(1)}, {kBurstTime, {1.15f, 0.8f, 1}}, {1, {0.95f, 1.15f, 1}}, {1.2f, Vec3(1)}});
    clip.Keys(animator.BindPosition(lid.Object()), atBurst(Vec3(0), {150, 270, 0}));
    clip.Keys(animator.BindRotation(lid.Object()), atBurst(Vec3(0), {0, 0, -24}));
    clip.Keys(animator.BindScale(flash.Object()), atBurst(Vec3(0), Vec3(1)));
    clip.At(kBurstTime, Sounding(panel.Object(), Sounds::kBoxBurst));
    // This event moves the page on from the opening. It fires at 1.55 s, after the lid has come to
    // rest and just before the clip ends at 1.6 s; if the clip is shortened, it must still fall
    // within the duration.
    clip.At(kBurstTime + 0.65f, {&*page, &LootBoxPage::OpenNext});
    animator.Layer().AddState("Open", clip);
}

LootBoxPage::Purse AddPurse(const Builder& page, const std::string& currency, std::string name, Colour colour) {
    // `currency` names the panel and also picks the art, so it has to be a name for which pictures
    // exist.
    const Box panel = AddPanel(page, currency);
    AddGlow(panel, WithAlpha(colour, 0.7f));
    const Piece<Sparkles> shower = AddSparkles(panel, 800);
    shower->playsAfter = 0.05f;
    // `AddSparkles` hides its sparks, so a search without `Inactive::Include` would miss them.
    // They swap stars for the currency's picture, and white replaces the tints so that its own
    // colours show.
    for (const Ref<Image>& spark : shower.Object().GetAllInChildren<Image>(Inactive::Include)) {
        spark->texture = Art("currency/" + currency);
        spark->colour = kWhite;
    }
    const Box piles = AddPiles(panel, currency).Size(520, 520).At(Anchor::kCentre, {0, 120}).And<Entrance>(Pop);
    const Box caption = panel.Column().At(Anchor::kCentre, {0, -248}).And<Entrance>(Pop, 0.25f);
    const Piece<Text> amount = caption.Headline("", 168, Lighter(colour, 0.2f));
    caption.Headline(std::move(name), 56);
    return {panel.Object(), piles.Object(), amount};
}

/// A place for a card that comes face down and turns over whenever it is shown.
Box AddFlippingCard(const Node& panel, Vec2 position) {
    const Vec2 size = kCardSize * kRevealScale;
    const Box holder = panel.Child("Holder").Size(size.x, size.y).At(Anchor::kCentre, position).And<Entrance>(Pop);
    const Piece<Image> back = holder.Picture(Art("cards/back"));
    back->keepAspect = false;
    const Box front = holder.Child("Front");
    // No width at all, like a card seen from its edge, and a tenth taller, as if it came nearer
    // while turning.
    constexpr Vec3 kEdgeOn{0, 1.1f, 1};
    Animator& animator = *holder.With<Animator>();
    Clip clip{.duration = 2 * kFlipTime};
    // The back narrows from 0.15 s to 0.3 s, and the front widens from 0.3 s to 0.6 s. Both meet
    // edge-on at `kFlipTime`, which hides the exchange; moving one key without the other would
    // show a gap or both sides at once.
    clip.Keys(animator.BindScale(back.Object()), {{kFlipTime / 2, Vec3(1)}, {kFlipTime, kEdgeOn}});
    clip.Keys(animator.BindScale(front.Object()), {{kFlipTime, kEdgeOn}, {2 * kFlipTime, Vec3(1), Ease::OutBack}});
    clip.At(kFlipTime / 2, Sounding(holder.Object(), Sounds::kCardFlip));
    animator.Layer().AddState("Flip", clip);
    // The clip scales `Front`, so the card built on this child keeps a scale of its own.
    return front.Child("Card");
}

void AddNewCard(const Builder& page) {
    const Box panel = AddPanel(page, "NewCard");
    page->CardPanel = panel.Object();
    AddGlow(panel, WithAlpha(kWhite, 0.45f));
    AddSparkles(panel, 900)->playsAfter = kFlipTime;
    const Piece<FigureCard> card = MakeFigureCard(AddFlippingCard(panel, {-320, 0}), kRevealScale).At(Anchor::kCentre);
    page->cardFi = card;

    const Box column = panel.Column().At(Anchor::kCentre, {320, 0}).And<Entrance>(Rise);
    column.Headline(Term("New player!"), 80, kAction).Tilted(3);
    const Box stand = column.Child("Figure").Size(520, 600);
    // The figure stands beside the card, not in it, yet the card holds the reference, as it does
    // for the role text below.
    card->playergfx =
        BuildMenuFigure(stand.Object(), {.width = 520, .height = 600, .span = 2.2f, .ownKit = true}).customizer;
    // Lies over the figure and shares its texture, so the outlines match. `BuildMenuFigure` must
    // run first, because the image read here is expected on `stand` by then.
    const Piece<Image> silhouette = stand.Picture(stand.Object().Get<Image>()->texture);
    // Starts fully clear, so the figure can be seen until the colour is changed through
    // `hideCharMat`.
    silhouette->colour = WithAlpha(kNight, 0);
    page->hideCharMat = silhouette;
    card->roleText = column.Headline("", 56).Size(520, 64);
}

void AddExperience(const Builder& page) {
    const Box panel = AddPanel(page, "Experience");
    page->EnergyPanel = panel.Object();
    AddGlow(panel, WithAlpha(kSky, 0.7f));
    // Made before the card so that they lie behind it, and handed to it once it exists.
    const Piece<Sparkles> sparkles = AddSparkles(panel, 800);
    page->cardEn = MakeEnergyCard(AddFlippingCard(panel, {-240, 0}), kRevealScale).At(Anchor::kCentre);
    page->cardEn->ps = sparkles;
    const Box caption = panel.Column().At(Anchor::kCentre, {288, 0}).And<Entrance>(Pop, kFlipTime);
    page->EnergyToAdd = caption.Headline("", 200, Lighter(kPitch, 0.3f));
    caption.Headline(Term("Copies"), 56);
}

// Turns a maker into a template: given an object, it builds the view on that object and adds the
// entrance. `make` is copied into the lambda, as the template is used long after `AddRecap` has
// returned. Callers must name `T`, since it cannot be deduced from a lambda.
template <class T>
Template<T> RecapItem(std::function<Piece<T>(const Node&)> make) {
    return {"Reward", [make](SceneObject& object) -> T& { return *make(Node(object)).template And<Entrance>(Pop); }};
}

void AddRecap(const Builder& page) {
    const Box panel = AddPanel(page, "Recap");
    page->recapLootBoxPanel = panel.Object();
    panel.Headline(Term("You got"), 88, kAction).Size(800, 104).At(Anchor::kCentre, {0, 368});
    const Box rows = panel.Child("Rows");
    page->recapContainer = rows.Row({.gap = 32}).At(Anchor::kCentre).Object();
    page->recapContainer2Row = rows.Row({.gap = 32}).At(Anchor::kCentre, {0, -192}).Object();
    page->recapContainer->localScale = page->recapContainer2Row->localScale = Vec3(0.75f);
    // The fitter sits on the parent and so scales both rows, but it counts the children of the
    // first one alone. Its scale multiplies the 0.75 above: a short recap ends at 1.6 * 0.75 =
    // 1.2.
    rows.With<RowFitter>(*page->recapContainer);

    page->cardRecap = RecapItem<FigureCard>([](const Node& node) { return MakeFigureCard(node, kRecapCardScale); });
    page->energyRecap = RecapItem<EnergyCard>([](const Node& node) { return MakeEnergyCard(node, kRecapCardScale); });
    const auto pile = [](const char* currency) {
        return RecapItem<CurrencyFigure>(
            [currency](const Node& node) { return MakeCurrencyFigure(node, currency, kRecapCardScale); });
    };
    page->coinRecap = pile("coin");
    page->gemsRecap = pile("gem");
}

void AddControls(const Builder& page) {
    // Made after the panels, so it lies over them, and before the header, so the back button stays
    // in front of it.
    const Piece<ButtonExt> area = page.Child("Continue").With<ButtonExt>().OnClick(page, &LootBoxPage::OnTap);
    page->tapArea = area.Object();
    area.Headline(Term("Tap to continue"), 40).Size(640, 56).At(Anchor::kBottom, {0, kMargin}).And<Pulse>();

    const Box header = page.Header(Term("Loot boxes"), {&*page, &LootBoxPage::ShowPreviousPage});
    page->backButton = header.Object().FindChild("Back");
    const Piece<Shape> counter = page.Panel().Height(kButtonHeight).At(Anchor::kBottomLeft, {kMargin, kMargin});
    // The counter is just for reading, so a tap on it goes through to what lies behind.
    counter.AsRow({.padding = {32, 0}, .gap = 24})->blocksTouches = false;
    page->lootBoxesLabelText = counter.Headline("", 36, kSoftText);
    page->lootBoxesCounterText = counter.Headline("", 64);
}

}  // namespace

void BuildLootBoxPage(const Node& pages) {
    const Builder page(pages, "LootBoxPage");
    for (const std::string box : {"boxes/bronze", "boxes/silver", "boxes/gold", "boxes/black"}) {
        // The order is whole box, lid, base, as in "boxes/gold", "boxes/gold-lid" and
        // "boxes/gold-base". A preset is found by its position, so bronze stays first and black
        // last.
        page->presets.push_back({Art(box), Art(box + "-lid"), Art(box + "-base")});
    }
    page->openLootboxSND = Sounds::kBoxShake;
    page->transitionSND = Sounds::kPopUp;
    page->coinSND = Sounds::kCoins;
    page->powerUpSND = Sounds::kPowerUp;

    page.Backdrop(Scenery::Celebration);
    AddClosedBox(page);
    AddOpeningBox(page);
    page->coins = AddPurse(page, "coin", Term("Coins"), kAction);
    page->gems = AddPurse(page, "gem", Term("Gems"), kGem);
    AddNewCard(page);
    AddExperience(page);
    AddRecap(page);
    AddControls(page);
}

}  // namespace vandoria
