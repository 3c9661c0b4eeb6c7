/*
 * Builds the trophy road page, a strip that scrolls sideways past milestones with a prize panel
 * above each. BuildTrophyRoadPage makes the fixed parts once and leaves the page a template whose
 * builder turns a scene object into one segment. For that, MakeSegment adds the bar, the milestone
 * and the prize, and writes the pieces into the fields of the segment's TrophyPathBar. The texts
 * start blank, and the segments share the page's two currency flights.
 */
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/layout/Mask.h"
#include "progression/currency/CurrencyFlight.h"
#include "progression/trophyroad/TrophyRoadPage.h"
#include "scenes/cards/CardViews.h"
#include "scenes/hub/Hub.h"
#include "scenes/sounds/Sounds.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

using namespace Theme;

namespace {

using Segment = Piece<TrophyPathBar>;

constexpr float kBaseUnit = 36;
constexpr Vec2 kMilestone{160, 88};
constexpr Vec2 kPrizePanel{400, 544};
constexpr int kFlyingPieces = 14;

ShapeStyle PrizePanel(Colour colour, Colour rim) {
    ShapeStyle style = Panel(colour);
    style.border = 6;
    style.borderColour = rim;
    return style;
}

void AddBar(const Segment& segment) {
    const Piece<Shape> bar = segment.Plate(Well(0)).Named("Bar").Height(48);
    segment->barParent = bar.Frame();
    segment->baseUnit = kBaseUnit;
    const auto layer = [&](Colour colour) {
        const Piece<Image> filling = bar.Child("Filling").Fill({0, 6}).With<Image>(Art("markers/filling"));
        filling->fill = Image::Fill::FromLeft;
        filling->colour = colour;
        return filling;
    };
    // The white layer goes in before the coloured one and both fill from the left, so white shows
    // where it reaches further than the colour.
    segment->underBar = layer(kWhite);
    segment->overBar = layer(kAction);

    // A 1 by 1 point that carries the diamond and the tag, so moving segment->arrow moves both.
    const Box arrow = bar.Child("Arrow").Size(1, 1).At(Anchor::kBottomLeft);
    arrow.Plate({.radius = 6}).Size(40, 40).At(Anchor::kCentre, {0, -56}).Tilted(45);
    const Piece<Shape> tag = arrow.Plate({.radius = 24, .shadow = 12}).Height(80).At(Anchor::kTop, {0, -52});
    tag.AsRow({.padding = {24, 0}, .gap = 12}).Sentence(Term("You"), 32, kPanel);
    segment->trophyvalue = tag.Headline("", 48, kAction);
    segment->arrow = arrow.Frame();
}

void AddStateMarks(const Segment& segment, const Node& panel) {
    const auto mark = [&](const char* art) {
        return panel.Picture(Art(art)).Size(88, 88).At(Anchor::kTopRight, {16, 16});
    };
    segment->lockedItem = mark("icons/lock").Object();
    segment->unlockedItem = mark("icons/yes").And<Entrance>(Entrance::Kind::Pop).Object();

    const Box ready = panel.Child("Ready");
    // The rays are larger than the 400 by 544 panel, so a mask inset by the border's 6 cuts them
    // off inside the rim. The claim key is a sibling of the window, not its child, so the part
    // that sticks out on top is not cut.
    ready.Child("Window").Fill(6).And<Mask>(26).Rays(760).At(Anchor::kCentre, {0, 32});
    const Piece<Shape> call = ready.Plate(Key(kAction)).Size(256, 88).At(Anchor::kTop, {0, 40}).And<Pulse>();
    call.Headline(Term("Claim"), 44).Fill({0, 0, 0, 12});
    segment->unlockPS = ready.Object();
}

void AddPrize(const Segment& segment, const Node& milestone) {
    // The stem ends 48 above the milestone and the panel starts at 40, so they overlap by 8 and
    // leave no gap.
    milestone.Plate({.fill = kNight}).Size(12, 48).At(Anchor::kTop, {0, 48});
    const Piece<ButtonExt> button = milestone.Tappable("Prize").Size(kPrizePanel.x, kPrizePanel.y);
    button.At(Anchor::kTop, {0, kPrizePanel.y + 40}).OnClick(segment, &TrophyPathBar::Claim)->animateMe = false;
    // Hung by its top edge, the panel reaches from 544 + 40 = 584 down to 40 above the milestone.
    // Moving the pivot to the middle alone would lift it by half its height, so the next line
    // takes off 272: the centre lands at 312, and the panel still spans 40 to 584 but scales about
    // its middle.
    button.Frame().pivot = Anchor::kCentre;
    button.Frame().anchoredPosition.y -= kPrizePanel.y / 2;
    segment->button = button;
    segment->panel = button.With<Shape>();
    segment->locked = PrizePanel(kPanel, kRaised);
    segment->ToUnlock = PrizePanel(kSky, kAction);
    segment->unlocked = PrizePanel(Darker(kPitch, 0.45f), kPitch);
    AddStateMarks(segment, button);

    const Box frame = button.Child("Frame").Size(kPrizePanel.x - 40, 1).At(Anchor::kCentre, {0, 32});
    segment->imageFitter = frame.Picture().And<AspectFitter>(AspectFitter::Mode::FitInside).With<UIImageFitter>();
    segment->nametext = button.Headline("", 42).Size(kPrizePanel.x - 48, 64).At(Anchor::kBottom, {0, 32});
}

Segment MakeSegment(SceneObject& object) {
    // A row places its children in the order they are added: the bar first, then the milestone it
    // leads to.
    const Segment segment = Box(RectOf(object)).AsRow().With<TrophyPathBar>();
    AddBar(segment);
    const Piece<Shape> milestone = segment.Plate(PrizePanel(kNight, kRaised)).Size(kMilestone.x, kMilestone.y);
    const Box label = milestone.Row({.padding = {12, 0}, .gap = 4, .justify = Align::Centre});
    label.Picture(Art("currency/trophy")).Size(48, 48);
    segment->points = label.Headline("", 40);
    AddPrize(segment, milestone);

    segment->lootbox = {Art("boxes/bronze"), Art("boxes/silver"), Art("boxes/gold"), Art("boxes/black")};
    const TexturePtr some = Art("currency/coins-medium"), many = Art("currency/coins-large");
    // Five steps share three pictures: index 0 is small, 1 and 2 are medium, 3 and 4 are large.
    segment->coins = {Art("currency/coins-small"), some, some, many, many};
    segment->Gems = {Art("currency/gems-small"), Art("currency/gems-medium"), Art("currency/gems-large")};
    segment->UnlockEvent = Sounds::kUnlock;
    return segment;
}

Ref<CurrencyFlight> AddFlight(const Node& page, const std::string& art, std::string target) {
    const auto flight = page.Child("Flight").Size(1, 1).At(Anchor::kCentre).With<CurrencyFlight>(std::move(target));
    for (int i = 0; i < kFlyingPieces; ++i) flight.Picture(Art(art)).Size(88, 88).At(Anchor::kCentre).Hidden();
    flight->sound = Sounds::kCoins;
    return flight;
}

}  // namespace

void BuildTrophyRoadPage(const Node& pages) {
    const PageBuilder<TrophyRoadPage> page(pages, TrophyRoadPage::kName);
    page.Backdrop(Scenery::Night);
    const Box view = page.Content().Child("Road").Fill({-kMargin, -16, -kMargin, -kMargin});
    // The prize panels stand above the milestones, so the row is pushed down by 544 - 80 = 464 to
    // keep space for them. The padding follows the panel's height.
    const Box road = Node::ScrollContent(view, kHorizontal).AsRow({.padding = {112, kPrizePanel.y - 80, 200, 0}});
    page->pathcontainer = road.Object();
    page->view = view.Object().Get<ScrollView>();
    const Piece<Shape> empty = page.Panel().Size(880, 400).At(Anchor::kCentre);
    empty.EmptyState(Art("currency/trophy"), Term("New prizes are on their way. Come back soon!"));
    page->emptyState = empty.Object();
    page.Header(Term("Trophy road"), "DashboardPage");

    const Piece<Sparkles> flash = AddSparkles(page, 520).Hidden();
    flash->playsAfter = 0;
    page->flashanimator = flash.Object();
    // The captures are made once, when the page is built, so two flights of 14 hidden pieces serve
    // the whole road. Made inside the body, they would be added again for each segment.
    const auto build = [coins = AddFlight(page, "currency/coin", "CoinTarget"),
                        gems = AddFlight(page, "currency/gem", "GemTarget")](SceneObject& object) -> TrophyPathBar& {
        const Segment segment = MakeSegment(object);
        segment->coinFX = coins;
        segment->gemFX = gems;
        return *segment;
    };
    page->segmentTemplate = {"TrophyPathBar", build};
}

}  // namespace vandoria
