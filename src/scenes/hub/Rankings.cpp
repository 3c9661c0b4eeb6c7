/*
 * Builds the pages for the prestige ranking, the list of events and the ranking of one event, and
 * fills the event banner for a tile elsewhere. AddRanking lays out what the two rankings have in
 * common and returns the side column, to which each caller adds its own lines. The lists get no
 * rows here: each page receives a named template with a build function, from which rows can be
 * made later. The pages refer to each other by name, so the name given to a page must match the
 * one used to go back to it.
 */
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/layout/Mask.h"
#include "progression/events/EventBanner.h"
#include "progression/events/LeaderboardSubscriptionItem.h"
#include "progression/events/PSWLeaderboardPage.h"
#include "progression/events/PlayWithStarsPage.h"
#include "progression/leaderboards/LeaderboardPage.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/Kit.h"
#include "scenes/onboarding/Onboarding.h"
#include "shell/widgets/PlayerProfilePicture.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr float kRowHeight = 112;
constexpr float kSideWidth = 520;

// Puts both fitters on one new picture inside the frame. With Cover the picture can reach beyond
// the frame, which is why the callers that use that mode give the frame a mask.
Piece<UIImageFitter> AddFitted(const Node& frame, AspectFitter::Mode mode) {
    return frame.Picture().And<AspectFitter>(mode).With<UIImageFitter>();
}

// Turns a box into a complete row. The list and the player's own row share it and differ in the
// colour, so a change here shows in both.
Piece<LeaderboardUIElement> FillRow(const Box& box, Colour colour) {
    const Piece<LeaderboardUIElement> row = box.Height(kRowHeight).GrowX().With<LeaderboardUIElement>();
    // Added first, so that it lies behind the contents of the row.
    row.Plate(Theme::Panel(colour, 24)).Fill();
    row.AsRow({.padding = {16, 0, 32, 0}, .gap = 24});

    const Piece<Shape> place = row.Plate({.radius = 20}).Size(104, 80);
    place->colour = kNight;
    row->positionBackgroundGFX = place;
    row->firstPositionColor = kAction;
    row->ElementLeaderboardPositionText = place.Headline("-", 48).Fill({8, 0});

    row->AvatarFitter = row.Avatar(88);
    const Box names = row.Column({.justify = Align::Centre}).GrowX();
    row->ElementNameText = names.Headline("", 42).Literal().Aligned(Align::Start).GrowX();
    row->ElementTeamNameText = names.Sentence("", 28, Lighter(kSoftText, 0.6f)).Literal().Aligned(Align::Start).GrowX();
    row.Picture(Art("currency/trophy")).Size(64, 64);
    row->ElementScoreText = row.Headline("-", 48, kAction).Width(144).Aligned(Align::End);
    return row;
}

// Adapts FillRow to the form that a row template needs: it takes a bare object and returns the
// component on it.
LeaderboardUIElement& BuildRow(SceneObject& object) {
    return *FillRow(Box(RectOf(object)), kRaised);
}

/// Lays out all that the two pages share, and returns the column beside the list.
template <class T>
Node AddRanking(const PageBuilder<T>& page, const std::string& backPage, const std::string& whileEmpty) {
    // T needs no common base class, but it must have every field that is assigned below, or the
    // template does not compile for it.
    page.Backdrop(Scenery::Stripes);
    page->BGImage = AddFitted(page.Child("Picture").template And<Mask>(0), AspectFitter::Mode::Cover);
    page.Header(Term("Ranking"), backPage);
    const Box content = page.Content();

    // Both anchors lie on the left edge, so the negative right inset becomes the width: 520. The
    // board starts at 520 + 32 = 552, which leaves a gap of 32.
    const Piece<Shape> side = content.Panel().Fill({0, 0, -kSideWidth, 0}, {0, 0}, {0, 1});
    const Box emblem =
        side.AsColumn({.padding = 32, .gap = 24, .justify = Align::Centre}).Child("Emblem").Size(320, 320);
    // The rays are wider than the emblem, so they stick out by (456 - 320) / 2 = 68 on each side.
    // They come before the logo to stay behind it.
    page->prestigeImage = emblem.Rays(456, WithAlpha(kAction, 0.5f)).At(Anchor::kCentre).Object();
    page->logo = AddFitted(emblem.Child("Logo").Fill(24).And<Bob>(6), AspectFitter::Mode::FitInside);
    page->leaderboardNameText = side.Headline("", 64, kAction).Literal().GrowX();

    const Piece<Shape> board = content.Panel().Fill({kSideWidth + 32, 0, 0, 0}).AsColumn({.padding = 24, .gap = 16});
    const Piece<Shape> view = board.Well().GrowX().GrowY();
    page->rowContainer = Node::ScrollContent(view).AsColumn({.padding = 16, .gap = 12}).Object();
    // Looked up on the well only after ScrollContent has been called on it, so keep these two
    // steps in this order.
    page->elementsScrollbar = view.Object().template Get<ScrollView>();
    // Lives in the same container as the rows and exists before them. A row that is simply
    // appended comes after it, so the line has to be moved to mark the end.
    page->endLineObj = Node(*page->rowContainer).Plate(Pill(kRaised)).Size(160, 8).Object();
    page->emptyState = view.EmptyState(Art("empty/leaderboard"), Term(whileEmpty)).Object();
    page->rowTemplate = {"LeaderboardRow", BuildRow};

    // Stands in the board below the scrolling well, not in the row container, so the player's own
    // place stays in view while the list scrolls. Unlike the rows of the list, it also gets the
    // player's own picture.
    const Piece<LeaderboardUIElement> own = FillRow(board.Child("OwnRow"), kSky);
    own.With<PlayerProfilePicture>()->uiFitter = own->AvatarFitter;
    page->playerLeaderboardInfo = own;
    return side;
}

void BuildLeaderboardPage(const Node& pages) {
    const PageBuilder<LeaderboardPage> page(pages, "LeaderboardPage");
    const Node side = AddRanking(page, "DashboardPage", "The ranking is on its way. Come back in a moment!");
    side.Sentence(Term("Win matches to earn trophies and climb to the top."), 32, kSoftText).GrowX();
    page->prestigeIcon = Art("currency/trophy");
}

void BuildEventLeaderboardPage(const Node& pages) {
    const PageBuilder<PSWLeaderboardPage> page(pages, "PWSLeaderboardPage");
    // Goes back to the list of events, not to the dashboard.
    const Node side = AddRanking(page, "PlayWithStarsPage", "Counting the trophies...");
    side.Sentence(Term("The best get to play with"), 32, kSoftText).GrowX();
    page->playerLead = side.Headline("", 48).Literal().GrowX();
    page->time = side.Well().GrowX().AsColumn({.padding = {48, 24}}).Sentence("", 34).GrowX();
}

LeaderboardSubscriptionItem& BuildEventRow(SceneObject& object) {
    using Item = LeaderboardSubscriptionItem;
    const Piece<Item> row = Box(RectOf(object)).Height(192).GrowX().With<Item>();
    row.Plate(Theme::Panel(kRaised, 24)).Fill();
    row.AsRow({.padding = {16, 0, 32, 0}, .gap = 32});

    // At 160 high in a row of 192 the banner keeps 16 free above and below, the same as the
    // padding on its left.
    const Piece<Shape> banner = row.Well().Size(480, 160).And<Mask>(16);
    row->leadimage = AddFitted(banner, AspectFitter::Mode::Cover);
    row->JoinedFlag = banner.Badge(Term("Joined"), kPitch).At(Anchor::kBottomLeft, {12, 12}).Object();
    row->logo = row.Picture().Size(120, 120);

    const Box texts = row.Column({.gap = 4}).GrowX();
    row->nameLead = texts.Headline("", 52).Literal().Aligned(Align::Start).GrowX();
    row->player = texts.Sentence("", 34, kAction).Literal().Aligned(Align::Start).GrowX();
    row->timeleft = texts.Sentence("", 30, kSoftText).Aligned(Align::Start).GrowX();

    // Both buttons and the closed label are 320 wide, so the texts keep their width whichever one
    // of them is shown.
    row->buttonJoin =
        row.SecondaryButton("Join", Term("Join"), kPitch).Width(320).OnClick(row, &Item::OnClickJoin).Object();
    row->buttonToLead =
        row.SecondaryButton("ToRanking", Term("Ranking")).Width(320).OnClick(row, &Item::OnClickLead).Object();
    row->buttonClosed = row.Headline(Term("Closed"), 44, kSoftText).Width(320).Object();
    return *row;
}

void BuildEventsPage(const Node& pages) {
    const PageBuilder<PlayWithStarsPage> page(pages, "PlayWithStarsPage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Play with the stars"), "DashboardPage");

    const Piece<Shape> view = page.Content().Well();
    // The group sits on the same object that holds the rows, so it acts on the whole list at once.
    // The empty state and the spinner belong to the well instead and are not affected by it.
    const Piece<Group> list = Node::ScrollContent(view).AsColumn({.padding = 20, .gap = 16}).With<Group>();
    page->layoutGroupCanvasGroup = list;
    page->container = list.Object();
    page->rowTemplate = {"EventRow", BuildEventRow};
    page->emptyState = view.EmptyState(Art("empty/leaderboard"), Term("No events for now. Come back soon!")).Object();
    page->loadingText = view.Spinner(120).At(Anchor::kCentre).Hidden().Object();
    page->subscriptionmailpopup = AddContactMailForm(page);
}

}  // namespace

void BuildRankingPages(const Node& pages) {
    BuildLeaderboardPage(pages);
    BuildEventsPage(pages);
    BuildEventLeaderboardPage(pages);
}

EventBanner& FillEventBanner(const Node& tile) {
    const Piece<EventBanner> banner = tile.With<EventBanner>();
    banner.Picture(Art("icons/star")).Size(88, 88).At(Anchor::kLeft, {16, 6}).And<Pulse>();
    // The star ends at 16 + 88 = 104, so the texts start 16 to the right of it.
    const Box texts = banner.Column({.gap = 8, .justify = Align::Centre}).Fill({120, 8, 20, 20});
    banner->titlestars = texts.Headline("", 30).Literal().GrowX();
    banner->timestars = texts.Plate(Pill(kNight)).Height(48).GrowX().Headline("", 30).Fill({16, 0});
    return *banner;
}

}  // namespace vandoria
