/*
 * Builds the dashboard page and fills the fields through which `DashboardPage` later updates it:
 * texts, pictures, buttons and hints. The builders each add one area, and most buttons get their
 * target through `LeadTo`, which looks for the page among the dashboard's siblings. Those pages
 * must therefore exist before this one is built. Hints hang on buttons already placed, so a button
 * always comes before its hint.
 */
#include "match/appearance/Customizer.h"
#include "platform/ui/layout/AspectFitter.h"
#include "progression/dashboard/DashboardPage.h"
#include "progression/events/EventBanner.h"
#include "scenes/figure/MenuFigure.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/Kit.h"
#include "shell/widgets/PlayerProfilePicture.h"
#include "shell/widgets/UIImageFitter.h"
#include "social/permissions/PageWithRequiredPermissions.h"

namespace vandoria {

using namespace Theme;

namespace {

using Dashboard = PageBuilder<DashboardPage>;

constexpr float kSideWidth = 520;
constexpr float kDockHeight = 168;

/// A tile of the dock.
struct Door {
    const char* name;
    // The name of the page's scene object, as `LeadTo` searches for it.
    const char* page;
    const char* art;
    Colour colour;
};

constexpr Door kDoors[] = {{"Team", "TeamRosterPage", "cards/pack-epic", kSky},
                           {"Store", "StorePage", "boxes/gold", Rgb(0xC643C9)},
                           {"Ranking", "LeaderboardPage", "icons/medal-1", Rgb(0x7B4FE8)},
                           {"Events", "PlayWithStarsPage", "icons/star", kAlarm},
                           {"Friends", "FriendInvitationsPage", "empty/friends", Rgb(0xF5862B)}};

/// Makes the button show that page. False, and the button is dead, when the scene has no such page.
bool LeadTo(const Dashboard& page, const Piece<ButtonExt>& button, const std::string& target) {
    // The search happens once, while building. A page added later would leave the button dead.
    if (!page.Object().Parent()->FindChild(target)) {
        button->SetEnabled(false);
        return false;
    }
    // Added ahead of the navigation, so that an open hint is dismissed before the page changes.
    button.OnClick(page, &Page::HideFTUE);
    if (target == "LeaderboardPage") {
        button.OnClick(page, &DashboardPage::OnLeaderboard);
    } else if (target == "FriendInvitationsPage") {
        // The click goes to the guard rather than to the page, and the page is shown from the
        // guard's event. The lambda keeps its own copy of `target`, since the parameter is gone by
        // then.
        const auto guard = button.With<PageWithRequiredPermissions>();
        guard->permissionsRequired = {Permissions::MICHROPHONE, Permissions::CAMERA};
        guard->events.Add(&*page, [dashboard = &*page, target] { dashboard->ShowPage(target); });
        button.OnClick(guard, &PageWithRequiredPermissions::ShowPage);
    } else {
        button.OnClick(page, &Page::ShowPage, target);
    }
    return true;
}

/// A hint whose hand points that far from the middle of `button`. Its message stands above the dock, on the button's
/// side.
FTUEEvent Hint(std::string name, std::string text, const Node& button, Vec2 handAt, Vec2 corner) {
    // Finds the page through the button's parents, so the button must already be in place below a
    // `Page`.
    const Node page(button.Object().GetInParents<Page>()->Object());
    // Corners other than the bottom left count as the right side, where the message has to be
    // shifted inward by a negative amount.
    const Vec2 messageAt(corner == Anchor::kBottomLeft ? 560 : -600, 336);
    // The hand and the message are empty frames of 8 by 8 that only mark positions.
    return {.nameEvent = std::move(name),
            .text = std::move(text),
            .targetGlove = button.Child("Hand").Size(8, 8).At(Anchor::kCentre, handAt).Frame(),
            .targetText = page.Child("Message").Size(8, 8).At(corner, messageAt).Frame()};
}

void AddFigures(const Dashboard& page) {
    struct Spot {
        float x, y, height, turn;
    };
    // In shares of the line-up's room. The outer two stand a step behind.
    constexpr Spot kSpots[] = {
        {0.14f, 0.05f, 0.9f, -20}, {0.38f, 0, 1, -8}, {0.62f, 0, 1, 8}, {0.86f, 0.05f, 0.9f, 20}};
    const Box room = page.Child("Ground").Fill({160, 256, 160, 0}, {0, 0.18f}, {1, 1});
    const Box lineUp = room.Child("LineUp").And<AspectFitter>(AspectFitter::Mode::FitInside, 2.0f);
    // Fitting happens around the bottom edge, so the feet stay on the ground when the line-up
    // shrinks.
    lineUp.Frame().pivot = Anchor::kBottom;
    // Sized beforehand, as the loop below does not fill it in order.
    page->teamVis.resize(std::size(kSpots));
    // The outer two come first, so that the inner two are drawn over them. The index still runs
    // from left to right, which keeps `teamVis` and the entrance delays of 0.05 to 0.2 in that
    // order.
    for (const int i : {0, 3, 1, 2}) {
        const Spot& spot = kSpots[i];
        const Box figure = lineUp.Child("Figure").And<Entrance>(Entrance::Kind::Pop, 0.05f * static_cast<float>(i + 1));
        // Each figure gets 0.4 of the width although the spots lie 0.24 apart, so neighbours
        // overlap. The first one reaches from -0.06 to 0.34, a little beyond the line-up.
        figure.Fill({}, {spot.x - 0.2f, spot.y}, {spot.x + 0.2f, spot.y + spot.height});
        const MenuFigureOptions options{.width = 480, .height = 680, .turn = spot.turn, .span = 2.35f};
        page->teamVis[i] = BuildMenuFigure(figure.Object(), options).customizer;
    }
}

void AddTeamChoice(const Dashboard& page) {
    const Piece<Shape> plate = page.Panel().Named("TeamPlate").Size(680, 96).At(Anchor::kTop, {0, -176});
    plate.AsRow({.padding = {112, 0}, .gap = 16, .justify = Align::Centre});
    page->flag = plate.Picture().Size(72, 72);
    page->teamname = plate.Headline("", 38);
    // Covers the whole plate. The two arrows are added after it, so that they lie on top and get
    // their own taps.
    LeadTo(page, plate.Tappable("ChooseTeam").Fill(), "SelectTeamPage");
    plate.IconButton("PreviousTeam", Icons::kBack).At(Anchor::kLeft).OnClick(page, &DashboardPage::SwitchTeam, -1);
    plate.IconButton("NextTeam", Icons::kNext).At(Anchor::kRight).OnClick(page, &DashboardPage::SwitchTeam, 1);
}

void AddPlayer(const Dashboard& page) {
    const Box row = page.Row({.gap = 24}).Named("Header").At(Anchor::kTopLeft, {kMargin, -32});
    const Piece<ButtonExt> profile = row.Tile("Profile", Theme::Key(kRaised)).Size(kSideWidth, kButtonHeight);
    const Piece<UIImageFitter> avatar = profile.Avatar(120).At(Anchor::kLeft, {-8, 0});
    // The picture component is told which fitter to work with, while the page itself gets the raw
    // image.
    avatar.With<PlayerProfilePicture>()->uiFitter = avatar;
    page->imageProfile = avatar->RawImageComponent();
    page->displayname = profile.Headline("", 48).Literal().Aligned(Align::Start).Fill({136, 0, 24, 12});
    LeadTo(page, profile, "ProfilePage");
    LeadTo(page, row.IconButton("Settings", Icons::kGear), "SettingsPage");
    LeadTo(page, row.IconButton("Filters", Icons::kCamera), "ARFilterPage");
}

/// Below the event banner: setting up a stream, and going live on the player's own channel.
void AddStreamButtons(const Dashboard& page) {
    const Box column = page.Column({.gap = 24}).Named("Streaming").At(Anchor::kTopRight, {-kMargin, -336});
    const Piece<ButtonExt> stream = column.IconButton("Stream", Icons::kVideo);
    // Handed to the page only if it leads somewhere, so a dead button is not in the list.
    if (LeadTo(page, stream, "SocialNetworksPage")) page->streamingButtons.push_back(stream);
    // Calls the page directly and needs no target, so it is registered in either case.
    const Piece<ButtonExt> vip = column.IconButton("StreamVip", Icons::kBroadcast, kAlarm);
    vip.OnClick(page, &DashboardPage::StartStreamVip);
    page->streamingVipButtons.push_back(vip);
}

void AddObjective(const Dashboard& page, const Node& road) {
    const Box panel = road.Child("Objective").Size(120, 120).At(Anchor::kRight, {-16, 5});
    page->obectiveBG = panel.Plate({.radius = 24, .fill = kWhite, .fillBottom = Darker(kWhite, 0.3f)});
    // The two colours belong to the states of the objective, and are given to the page together
    // with the plate they are meant for.
    page->toUnlock = kPitch;
    page->toLocked = kNight;
    const Box picture = panel.Child("Window").Fill(6).And<Bob>(4).Child("Prize").And<Image>();
    page->nextObjective = picture.And<AspectFitter>(AspectFitter::Mode::FitInside).With<UIImageFitter>();

    // The order of these arrays is what the page indexes by, so new art must keep to it.
    page->lootbox = {Art("boxes/bronze"), Art("boxes/silver"), Art("boxes/gold"), Art("boxes/black")};
    // From one name come four pictures: "currency/coin" gives "currency/coin",
    // "currency/coins-small", "currency/coins-medium" and "currency/coins-large".
    const auto heaps = [](const std::string& one) {
        return std::array{Art(one), Art(one + "s-small"), Art(one + "s-medium"), Art(one + "s-large")};
    };
    page->coins = heaps("currency/coin");
    page->Gems = heaps("currency/gem");
}

void AddTrophyRoad(const Dashboard& page) {
    const Piece<ButtonExt> road = page.Tile("TrophyRoad", Theme::Key(kRaised)).Size(kSideWidth, 160);
    road.At(Anchor::kTopLeft, {kMargin, -kHeaderHeight});
    road.Headline(Term("Trophy road"), 36, kAction).Size(344, 48).At(Anchor::kTopLeft, {24, -16}).Aligned(Align::Start);
    // Shifted right to 56, so that the trophy added below covers the bar's left end.
    const Piece<Slider> bar = road.Bar(kAction).Size(312, 48).At(Anchor::kBottomLeft, {56, 32});
    page->prestigeSlider = bar;
    page->prestigeText = bar.Headline("", 30).Fill({32, 0, 8, 0});
    road.Picture(Art("currency/trophy")).Size(80, 80).At(Anchor::kBottomLeft, {16, 18});
    AddObjective(page, road);

    // The whole tile is the button, so a tap on the bar or the objective is meant to open the road
    // as well.
    LeadTo(page, road, "HeroPath");
    page->firstTrophyUnlockFTUE = Hint("FirstTrophyUnlockFTUE", "You've earned a prize! Claim it on the trophy road.",
                                       road, {160, -48}, Anchor::kBottomLeft);
}

void AddEventBanner(const Dashboard& page) {
    const Piece<ButtonExt> tile = page.Tile("EventBanner", Theme::Key(kRaised)).Size(kSideWidth, 160);
    page->eventBanner = FillEventBanner(tile.At(Anchor::kTopRight, {-kMargin, -kHeaderHeight}));
    LeadTo(page, tile, "PlayWithStarsPage");
}

void AddRequestsBadge(const Dashboard& page, const Node& tile) {
    // Starts out hidden and empty; the page gets both the object, to show it, and the text, to
    // fill it.
    const Piece<Text> badge = tile.Badge("").At(Anchor::kTopRight, {12, 16}).And<Pulse>(0.08f).Hidden();
    page->friendRequestsCounterContainer = badge.Object();
    page->friendRequestsCounterText = badge;
}

void AddDock(const Dashboard& page) {
    const Box dock = page.Row({.gap = 24}).Named("Dock").At(Anchor::kBottomLeft, {kMargin, kMargin});
    dock.And<Entrance>(Entrance::Kind::Rise);
    for (const Door& door : kDoors) {
        const Piece<ButtonExt> tile = dock.Tile(door.name, Theme::Key(door.colour)).Size(192, kDockHeight - 16);
        tile.Picture(Art(door.art)).Size(128, 128).At(Anchor::kTop, {0, 32});
        tile.Headline(Term(door.name), 32).Size(176, 44).At(Anchor::kBottom, {0, 16});
        // Unlike the other buttons, a tile without a page disappears. The `continue` also keeps it
        // out of the page's fields, so no hint or badge is attached to it.
        if (!LeadTo(page, tile, door.page)) {
            tile.Hidden();
            continue;
        }

        // A view, so that the comparisons below go by the characters and not by the addresses of
        // the literals.
        const std::string_view name = door.name;
        if (name == "Store") page->shopButtons.push_back(tile);
        if (name == "Events") page->playWithStars = tile;
        if (name == "Friends") {
            AddRequestsBadge(page, tile);
            page->playWithFriendsButtons.push_back(tile);
        }
        if (name == "Team") {
            page->firstUpgradeFTUE = Hint("FirstUpgradeFTUE", "You have enough cards to upgrade a footballer!", tile,
                                          {-56, 56}, Anchor::kBottomLeft);
        }
    }
    // Set after the loop, because `Hint` returns a whole new event and the assignment would wipe
    // out a trigger set earlier.
    page->firstUpgradeFTUE.trigger = {&*page, &DashboardPage::TriggerUpgrade};
}

void AddMatchButtons(const Dashboard& page) {
    const Box actions = page.Actions().And<Entrance>(Entrance::Kind::Rise);
    const Piece<ButtonExt> tutorial = actions.Tile("Tutorial", Theme::Key(kRaised)).Size(192, kDockHeight - 16);
    tutorial.Picture(Art("stadium/props/cone")).Size(112, 112).At(Anchor::kTop, {0, 20});
    tutorial.Headline(Term("Training"), 32).Size(176, 44).At(Anchor::kBottom, {0, 16});
    // These buttons do not pass through `LeadTo`, so they have to hide the hint themselves, again
    // before the action.
    tutorial.OnClick(page, &Page::HideFTUE).OnClick(page, &DashboardPage::OnPlayTutorial);

    const Piece<ButtonExt> play =
        actions.Child("Main").Size(480, kDockHeight).And<Pulse>(0.02f).PrimaryButton("Play", Term("Play"));
    play.Fill()->buttonTextRef->style = Headline(96);
    // Moved to the front of the sibling order, so that the ball turns behind the label.
    play.Picture(Art("icons/ball")).Size(96, 96).And<Spin>(40).Object().SetSiblingIndex(0);
    play.OnClick(page, &Page::HideFTUE).OnClick(page, &DashboardPage::OnQuickMatch);
    page->firstmathcFTUE =
        Hint("FirstMatchFTUE", "Play a match to win trophies!", play, {112, 64}, Anchor::kBottomRight);
}

}  // namespace

// The order is also the drawing order: the backdrop goes first and the figures next, so that the
// plates and buttons lie over them.
void BuildDashboardPage(const Node& pages) {
    const Dashboard page(pages, "DashboardPage");
    page.Backdrop(Scenery::Day);
    AddFigures(page);
    AddTeamChoice(page);
    AddPlayer(page);
    AddTrophyRoad(page);
    AddEventBanner(page);
    AddStreamButtons(page);
    AddDock(page);
    AddMatchButtons(page);
}

}  // namespace vandoria
