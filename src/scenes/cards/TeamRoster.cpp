/*
 * Lays out the page where the player picks a team and its footballers, and hands the finished
 * widgets to the page component. The upper row holds the team choice and a slot for each role; the
 * lower row holds the role tabs, the card collection and the save button. Player names, levels and
 * the team's name start blank, in widgets that `TeamRosterPage` and `TeamRosterUIElement` keep in
 * fields. One role number picks the slot, tab, colour and picture that belong together.
 */
#include "progression/roster/TeamRosterPage.h"
#include "scenes/cards/CardPages.h"
#include "scenes/cards/CardViews.h"
#include "scenes/figure/MenuFigure.h"
#include "shell/widgets/ToggleExt.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

using namespace Theme;

namespace {

using Builder = PageBuilder<TeamRosterPage>;

constexpr float kGap = 24;
// Shared by the team panel above and the tab column below, so that their edges line up. It also
// equals two tabs of 168 with their gap: 2 * 168 + 16 = 352.
constexpr float kSideWidth = 352;
constexpr float kShelfHeight = 376;
constexpr float kSlotWidth = 344;

void AddTeamChoice(const Builder& page, const Node& row) {
    const Piece<Shape> panel =
        row.Panel().Width(kSideWidth).AsColumn({.padding = 24, .gap = 8, .justify = Align::Centre});
    page->teamLogoFitter = panel.Picture().Size(208, 208).With<UIImageFitter>();
    page->teamNameText = panel.Headline("", 38).Size(304, 96);
    page->teamNameText->style.wrap = true;
    const Box arrows = panel.Row({.gap = kGap});
    arrows.IconButton("PreviousTeam", Icons::kBack, kSky).Width(136).OnClick(page, &TeamRosterPage::SwitchTeam, -1);
    arrows.IconButton("NextTeam", Icons::kNext, kSky).Width(136).OnClick(page, &TeamRosterPage::SwitchTeam, 1);
}

Piece<TeamRosterUIElement> AddSlot(const Node& row, int role) {
    ShapeStyle ground = Panel(kPanel);
    ground.fill = Darker(kRoleColours[role], 0.1f);
    ground.stripes = 40;
    const auto slot = row.Plate(ground).Width(kSlotWidth).GrowX().With<TeamRosterUIElement>();
    // The bottom 176 stays outside this tap area for the Info button, which reaches from 20 to
    // 116, and the count bar, which starts at 128.
    const Box stand =
        slot.Tappable("Player").Fill({0, 0, 0, 176}).OnClick(slot, &TeamRosterUIElement::ShowTeamElementInfo).Child();
    // A span of 2.15 in place of the default 2.65 draws him about 1.23 times as large, which
    // leaves less headroom for jumps.
    const Footballer& figure = BuildMenuFigure(stand.Child("Figure").Fill({-8, 0, -8, 64}).Object(), {.span = 2.15f});
    slot->GFX = figure.customizer;
    slot->animator = figure.animator;
    slot->NameText = stand.Headline("", 32).Size(312, 72).At(Anchor::kBottom);
    slot->NameText->style.wrap = true;
    slot->NameText->style.lineHeight = 1;
    slot.Picture(Art(kRoleArt[role])).Size(80, 80).At(Anchor::kTopLeft, {12, -12});
    const Tag level = AddTag(slot, Vec2(64), 38, kRaised);
    level.plate.At(Anchor::kTopRight, Vec2(-16));
    slot->LevelText = level.text;

    const auto [bar, count] = AddCountBar(slot, 28);
    slot->StackableSlider = bar.Width(304).At(Anchor::kBottom, {0, 128});
    slot->StackableCounterText = count;
    const Piece<ButtonExt> button = slot.SecondaryButton("Info", Term("Info"), kWhite).Size(304, 96);
    button.At(Anchor::kBottom, {0, 20}).OnClick(slot, &TeamRosterUIElement::ShowTeamElementInfo);
    slot->buttonText = button->buttonTextRef;
    slot->buttonFace = button->gfxImage;
    slot->completed = slot->btnOn = kPitch;
    slot->incomplete = slot->btnOff = kSky;
    slot->ftuehand = AddSpot(button, {96, -8});
    // The last slot ends the row on the right, so its message moves 160 to the left.
    slot->ftuemessage = AddSpot(button, {role == CardRules::kRoles - 1 ? -160 : 0, -296});
    return slot;
}

void AddCategories(const Builder& page, const Node& row) {
    const Box column = row.Column({.gap = 16, .justify = Align::End}).Width(kSideWidth);
    const Box heading = column.Row({.gap = 16}).Size(kSideWidth, 96);
    const Tag shield = AddTag(heading, {80, 64}, 32);
    page->selectedTypeImage = shield.plate;
    page->soccerTypeShortText = shield.text;
    page->soccerTypeLongText = heading.Headline("", 36).Aligned(Align::Start).GrowX();
    page->soccerTypeColors = kRoleColours;

    const auto group =
        column.Child("Roles").AsGrid({.cell = {168, 120}, .gap = Vec2(16), .columns = 2}).With<ToggleGroup>();
    for (int role = 0; role < CardRules::kRoles; ++role) {
        const Piece<ToggleExt> tab = group.Tab(CardRules::RoleName(role), CardRules::RoleCode(role), *group);
        // `role` is copied, because the loop variable is gone when the tab changes. A tab going
        // off is ignored, so that just the newly chosen one filters.
        tab->onValueChanged.Add(&*page, [&page = *page, role](bool on) {
            if (on) page.FilterCardsByFilter(role);
        });
        page->CategoryToggles[role] = tab;
    }
}

// An empty sentence adds no text, which leaves just the icon in the frame.
Box AddPlaceholder(const Node& shelf, const std::string& sentence) {
    const Box place = shelf.Child("Placeholder").Size(kCardSize.x, kCardSize.y);
    place.Plate(
        {.radius = 24, .fill = WithAlpha(kRaised, 0.25f), .border = 4, .borderColour = WithAlpha(kRaised, 0.8f)});
    const Box column = place.Column({.padding = 16, .gap = 16, .justify = Align::Centre});
    column.Icon(Icons::kUser, 96, kRaised);
    if (!sentence.empty()) column.Sentence(sentence, 28, kSoftText).Width(192);
    return place;
}

void AddCollection(const Builder& page, const Node& row) {
    const Box shelf = Node::ScrollContent(row.Well().GrowX(), kHorizontal).AsRow({.padding = 28, .gap = 28});
    page->cardsContainer = shelf.Object();
    page->emptyCardElement = AddPlaceholder(shelf, Term("Find more cards in loot boxes.")).Object();
    page->emptyCardElement2 = AddPlaceholder(shelf, "").Object();
    // The page gets a recipe, not a tile: the function turns the object it is given into a card
    // and returns that card's element.
    page->cardTile = {"Card", [](SceneObject& object) -> CardUIElement& { return *MakeCardTile(Node(object)); }};
}

}  // namespace

void BuildTeamRosterPage(const Node& pages) {
    const Builder page(pages, "TeamRosterPage");
    page.Backdrop(Scenery::Stripes);
    // Either way out stores the choice, so that the team on the dashboard is the one after a restart.
    const auto leave = [](TeamRosterPage& roster) {
        roster.SaveRosterAndTeam();
        roster.ShowPage("DashboardPage");
    };
    // The handler keeps its own copy of `leave`, since that local is gone by the time of a click.
    page.Header(Term("My team"), {&*page, [&roster = *page, leave] { leave(roster); }});

    // On a wider screen the slots and the collection take the room, so that the page spans it.
    const Box content = page.Content();
    // Ends 376 + 24 = 400 above the bottom edge, which leaves one gap over the lower row.
    const Box lineUp = content.Row({.gap = kGap, .align = Align::Stretch}).Fill({0, 0, 0, kShelfHeight + kGap});
    AddTeamChoice(page, lineUp);
    for (int role = 0; role < CardRules::kRoles; ++role) page->teamRosterSoccers[role] = AddSlot(lineUp, role);

    // Anchored to the bottom edge alone, so the negative top inset raises it to a height of 376.
    const Box lower = content.Row({.gap = kGap, .align = Align::Stretch})
                          .Fill({0, -kShelfHeight, 0, 0}, Anchor::kBottomLeft, Anchor::kBottomRight);
    AddCategories(page, lower);
    AddCollection(page, lower);
    lower.Column({.justify = Align::End}).PrimaryButton("Save", Term("Save")).OnClick(page, leave);

    page->firstUpgradeFTUE = {.nameEvent = "FirstUpgradeRoster",
                              .text = "This player has enough copies to grow stronger. Tap UPGRADE!",
                              .useTrigger = true,
                              .trigger = {&*page, &TeamRosterPage::TriggerUpgrade}};
}

}  // namespace vandoria
