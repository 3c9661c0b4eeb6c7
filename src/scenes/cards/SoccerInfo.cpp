/*
 * Builds the page for one player: figure and looks on the left, name, level and stats on the
 * right, and a hidden confirmation on top. Figure, name and upgrade button appear in both layouts,
 * so their helpers write into whichever `Layout` they are given, `first` or `secondary`. The
 * upgrade button on the page opens the confirmation, and the one in there levels the card up. Stat
 * rows for both come from one table, as plain values on the page and as present and next values in
 * the confirmation.
 */
#include "progression/upgrade/SoccerInfoPage.h"
#include "scenes/cards/CardPages.h"
#include "scenes/cards/CardViews.h"
#include "scenes/figure/MenuFigure.h"
#include "scenes/sounds/Sounds.h"

namespace vandoria {

using namespace Theme;

namespace {

using Builder = PageBuilder<SoccerInfoPage>;
using Parts = SoccerInfoPage::Layout;

struct StatLook {
    const char* label;
    const char* art;
};

// Both lists of stat rows are filled in this order, so a given position means the same stat in
// each. Whoever fills them by position relies on it.
constexpr StatLook kStats[] = {{"Speed", "stats/speed"},
                               {"Shooting", "stats/power"},
                               {"Dribbling", "stats/dribbling"},
                               {"Tackling", "stats/tackling"},
                               {"Keeping", "stats/goalkeeping"}};

void AddFootballer(const Node& place, Parts& parts) {
    place.Picture(Art("effects/glow"))->colour = WithAlpha(kSky, 0.7f);
    parts.SoccerGFX =
        BuildMenuFigure(place.Child("Figure").Object(), {.width = 600, .height = 800, .span = 2.3f}).customizer;
}

void AddName(const Node& row, Parts& parts, float size) {
    // The shield is sized from the name's text: 60 gives a plate of 108 by 84 with letters of 48,
    // and 44 gives about 79 by 62.
    const Tag shield = AddTag(row, Vec2(1.8f, 1.4f) * size, 0.8f * size);
    parts.SoccerTypeImage = shield.plate;
    parts.SoccerTypeText = shield.text;
    parts.SoccerNameText = row.Headline("", size).Aligned(Align::Start).GrowX();
    parts.SoccerNameText->style.lineHeight = 1;
}

/// Returns the place for its bar, and the text of its value.
std::pair<Box, Piece<Text>> AddStatLine(const Node& panel, const StatLook& stat, float valueWidth) {
    const Box line = panel.Row({.gap = 16}).Height(72).GrowX();
    line.Picture(Art(stat.art)).Size(72, 72);
    line.Headline(Term(stat.label), 34).Aligned(Align::Start).Width(216);
    const Box track = line.Child("Track").Height(40).GrowX();
    return {track, line.Headline("", 44).Aligned(Align::End).Width(valueWidth)};
}

// `name` names the button's object, while the label is the same in both layouts. The cost text and
// the button's graphic go into `parts`, so each layout keeps its own.
Piece<ButtonExt> AddUpgradeButton(const Node& row, std::string name, Parts& parts) {
    const Piece<ButtonExt> button = row.SecondaryButton(std::move(name), Term("Upgrade"), kWhite).Height(120);
    button.Picture(Art("currency/coin")).Size(64, 64);
    parts.upgradeCostText = button.Headline("", 48);
    parts.upgradeButtonGFX = button->gfxImage;
    return button;
}

SkinButton& MakeSkinButton(SceneObject& object) {
    const Piece<SkinButton> skin = Node(object).With<SkinButton>().Size(128, 128);
    skin.With<Shape>(Panel(kRaised, 24));
    // The window is inset by 4 and its corners are rounded by 20, which is the panel's 24 less 4,
    // so the border stays even around the corners.
    skin->image = skin.Child("Window").Fill(4).And<Mask>(20).Picture().With<CardPicture>();
    skin.With<ButtonExt>().OnClick(skin, &SkinButton::OnSelectMe)->animateMe = true;
    return *skin;
}

void AddShowcase(const Builder& page) {
    const Box stage = page.Content().Child("Showcase").Fill(0, {0, 0}, {0.46f, 1});
    const Box place = stage.Child("Place").Fill({96, 0, 0, 0});
    place.Rays(900, WithAlpha(kWhite, 0.16f)).At(Anchor::kCentre);
    AddFootballer(place, page->first);
    // Stays hidden until it is shown through `animPowerUp`; the sparkles in it then have no delay
    // to wait out.
    const Box effect = place.Child("PowerUp").Hidden();
    AddSparkles(effect, 640, 40)->playsAfter = 0;
    page->animPowerUp = effect.Object();
    page->LevelUpSound = Sounds::kLevelUp;

    const Box skins = stage.Column({.gap = 16}).At(Anchor::kTopLeft);
    skins.Headline(Term("Looks"), 30, kSoftText);
    page->containerSkins = skins.Column({.gap = 16}).Object();
    // A template for the buttons of the looks column; none is made while the page is built.
    page->skinButton = {"Skin", MakeSkinButton};
}

void AddDetails(const Builder& page) {
    const Piece<Shape> panel = page.ContentAboveActions().Panel().Size(944, 0).At(Anchor::kRight);
    panel.AsColumn({.padding = {40, 32}, .gap = 12});
    AddName(panel.Row({.gap = 24}).Height(136).GrowX(), page->first, 60);

    // The component sits on the row itself and gets `StatsValuesText`, which shows the value with
    // its maximum. The stats below get `StatsRecapText` instead, which shows the value alone.
    const auto level = panel.Row({.gap = 16}).Height(72).GrowX().With<SoccerStatsUIElement>();
    page->levelText = level.Headline("", 52, kAction).Aligned(Align::Start).Width(304);
    const auto [bar, count] = AddCountBar(level, 36);
    level->Slider = bar.Height(56).GrowX();
    level->StatsValuesText = count;
    page->SoccerLevelStatsUI = level;
    // The graphic of the filling, not of the whole bar, so a change of colour leaves the groove as
    // it is.
    page->xpBarImage = bar->fill->Object().Get<Graphic>();

    for (const StatLook& stat : kStats) {
        const auto [track, value] = AddStatLine(panel, stat, 72);
        const auto row = track.With<SoccerStatsUIElement>();
        row->Slider = track.Bar(kSky).Fill();
        row->StatsRecapText = value;
        page->SoccerStatsUI.push_back(row);
    }
}

/// Its hand points that far from the middle of `button`.
FTUEEvent Hint(std::string name, std::string text, const Node& button, Vec2 handAt, Callback<> trigger) {
    // Both spots are children of `button` and move with it. The second lies 584 to the left of its
    // middle and 8 above.
    return {std::move(name), std::move(text), AddSpot(button, handAt), AddSpot(button, {-584, 8}), true, trigger};
}

void AddActions(const Builder& page) {
    const Box actions = page.Actions();
    const Piece<ButtonExt> upgrade = AddUpgradeButton(actions, "Upgrade", page->first);
    // This opens the confirmation and spends nothing yet; `LevelUpCard` is tied to the button in
    // there.
    upgrade.OnClick(page, &SoccerInfoPage::TryOpenSecondaryLayout);
    actions.PrimaryButton("Select", Term("Select")).OnClick(page, &SoccerInfoPage::SelectSoccer);
    page->firstUpgradeFTUE = Hint("FirstUpgradeCard", "Copies and coins make a player better. Upgrade him now!",
                                  upgrade, {176, 16}, {&*page, &SoccerInfoPage::TriggerUpgrade});
}

void AddConfirmation(const Builder& page) {
    const Box layout = page.Child("Confirmation").Hidden();
    page->SecondaryPageLayoutContainer = layout.Object();
    // Made before the panel, so that it darkens the page behind and not the panel itself.
    layout.Dimmer();
    const Piece<Shape> panel = layout.Panel().Size(1520, 832).At(Anchor::kCentre, {0, -48});
    panel.And<Entrance>(Entrance::Kind::Pop);
    page->secondaryTitleText = panel.Headline("", 72, kAction).Size(1200, 96).At(Anchor::kTop, {0, -32});
    panel.IconButton("Close", Icons::kClose, kAlarm)
        .At(Anchor::kTopRight, Vec2(-24))
        .OnClick(page, &SoccerInfoPage::CloseSecondaryLayout);
    AddFootballer(panel.Child("Place").Size(480, 528).At(Anchor::kBottomLeft, {40, 48}), page->secondary);
    AddName(panel.Row({.gap = 24}).Size(440, 112).At(Anchor::kTopLeft, {80, -152}), page->secondary, 44);

    const Box stats = panel.Column({.gap = 14}).Width(880).At(Anchor::kTopRight, {-56, -156});
    for (const StatLook& stat : kStats) {
        const auto [track, value] = AddStatLine(stats, stat, 160);
        const auto row = track.With<SoccerStatsUIUpgradePreview>();
        // The green bar must be made first. It shows the next value and the blue one, laid over
        // it, the present value: going from 5 to 7, blue covers up to 5 and green is left from 5
        // to 7. The other way round, green would hide the blue.
        row->SliderPreview = track.Bar(kPitch).Fill();
        row->Slider = AddOverlaidBar(track, kSky);
        // The preview needs this text: without it `ShowValues` returns before it sets either bar.
        // The column is 160 wide, against 72 on the page, to hold both the value and the gain.
        row->StatsValuesText = value;
        page->SoccerStatsUIUpgradePreview.push_back(row);
    }
    const Piece<ButtonExt> confirm = AddUpgradeButton(PageParts::Actions(panel), "Confirm", page->secondary);
    confirm.OnClick(page, &SoccerInfoPage::LevelUpCard);
    // Low on the button, so that the hand, rising from there, leaves the gains above in view.
    page->firstUpgradeScreen2FTUE = Hint("FirstUpgradeConfirm", "The green numbers are what he gains. Go on!", confirm,
                                         {206, -48}, {&*page, &SoccerInfoPage::TriggerUpgradesecondscreen});
}

}  // namespace

void BuildSoccerInfoPage(const Node& pages) {
    const Builder page(pages, "SoccerInfoPage");
    page->SoccerTypeColors = kRoleColours;
    page->greenColor = kPitch;
    page->orangeColor = Rgb(0xFF8A1F);
    page->blueColor = kSky;
    page->yellowColor = kAction;
    page.Backdrop(Scenery::Stripes);
    AddShowcase(page);
    page.Header(Term("Player"), "TeamRosterPage");
    AddDetails(page);
    AddActions(page);
    // Comes last so that the confirmation, once shown, covers the header and the buttons of the
    // page.
    AddConfirmation(page);
}

}  // namespace vandoria
