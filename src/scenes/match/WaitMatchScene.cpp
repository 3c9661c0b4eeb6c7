/*
 * Builds the page shown while a match is being arranged: the local player on the left, the
 * opponent or a spinner on the right, and the emblem, status ribbon and call buttons above them.
 * `BuildSide` makes both halves alike and stores their parts in the page's `Side` records. The
 * page object receives references to the parts, with names and messages left blank for it to fill.
 * Later pieces cover earlier ones, so the order of the calls matters.
 */
#include "match/waiting/WaitMatchPage.h"
#include "media/chat/VideoChatChannel.h"
#include "scenes/kit/Kit.h"
#include "scenes/match/MatchScenes.h"
#include "scenes/match/Versus.h"
#include "scenes/media/CallButtons.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr float kPictureSize = 336;

/// Returns the place of the side's picture.
Node BuildSide(const Node& page, WaitMatchPage::Side& side, bool isLocal) {
    // The stripes are a second plate inside the ground, clear apart from faint white bands, so
    // that the page holds the two separately.
    const Piece<Shape> ground = AddSideGround(page, isLocal);
    side.background = ground.Frame();
    side.stripes = ground.Plate({.fill = kClear, .stripes = 96, .stripeColour = WithAlpha(kWhite, 0.07f)}).Object();

    // The local panel spans 0 to 0.45 of the width and the other 0.55 to 1, which keeps the middle
    // tenth free for the emblem.
    const float from = isLocal ? 0 : 0.55f;
    const Box panel = page.Column({.padding = {64, 0}, .gap = 24, .justify = Align::Centre});
    // The 96 kept free at the bottom lifts the centred column by 48, away from the status ribbon.
    side.panel = panel.Fill({0, 0, 0, 96}, {from, 0}, {from + 0.45f, 1}).Frame();
    const Piece<VideoChatChannel> picture = AddPlayerTile(panel, kPictureSize, isLocal);
    side.camera = picture;
    side.nickname = panel.Headline("", 80).Literal().Height(96).GrowX();

    const Box team = panel.Row({.gap = 16, .justify = Align::Centre}).Height(144).GrowX();
    side.squadFlag = team.Picture().Size(144, 144);
    side.squad = team.Headline("", 44, kAction);
    return picture;
}

}  // namespace

void BuildWaitMatchPage(const Node& pages) {
    const PageBuilder<WaitMatchPage> page(pages, "WaitMatchPage");
    page.Plate({.fill = kNight});
    BuildSide(page, page->local, true);
    // Laid over the opponent's picture, 14 in from its edge, so that the ring still shows round
    // it: 336 - 2 * 14 = 308 across. Hiding this one object uncovers the picture.
    const Piece<Shape> searching = BuildSide(page, page->remote, false).Plate(Panel(kPanel, kPictureSize)).Fill(14);
    searching.Spinner(144).At(Anchor::kCentre);
    page->searching = searching.Object();

    // A tiny plate in the middle, handed over by its frame. It comes before the emblem, and so
    // lies under it.
    page->flashEffect = page.Plate({.radius = 4}).Size(8, 8).At(Anchor::kCentre).Frame();
    page->VSContainerObj = AddVersusEmblem(page).Object();

    ShapeStyle ribbon = Panel(kNight, 16);
    ribbon.skew = 0.25f;
    const Piece<Shape> status = page.Plate(ribbon).Size(1000, 120).At(Anchor::kBottom, {0, 64});
    // The side insets of 48 keep the words clear of the ribbon's slanted ends.
    page->waitingMessage = status.Headline("", 56).Literal().Fill({48, 0});
    page->status = status.Object();
    AddCallButtons(page, kHorizontal).At(Anchor::kBottomLeft, {kMargin, kMargin});
    page->backGameObj = page.Header("", Callback<>(&*page, &WaitMatchPage::ShowPreviousPage)).Object();
}

}  // namespace vandoria
