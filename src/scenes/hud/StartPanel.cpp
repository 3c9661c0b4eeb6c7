/*
 * Builds the hidden panel that introduces a match, with the local side on the left half, the other
 * side on the right, and a dividing bar and an emblem added over both. AddStartPanel makes the
 * panel and gives it to the HUD; AddLineUp then fills one half per call, and AddCard adds one card
 * per role. Names, flags and team titles start empty, and references to them are kept in the
 * side's labels and in each card's FetchPlayerInfoAndSprites.
 */
#include "match/hud/FetchPlayerInfoAndSprites.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/hud/HudParts.h"
#include "scenes/match/Versus.h"

namespace vandoria {

using namespace Theme;

namespace {

// AddCard uses one number both as the index here and as the sim::PlayerType, so the order must
// match that enum or a card shows the wrong role's art.
constexpr std::array kRoleArt{"roles/goalkeeper", "roles/defender", "roles/support", "roles/sniper"};

void AddCard(const Node& row, bool isLocal, int role) {
    ShapeStyle frame = Panel(kRaised, 20);
    frame.border = 4;
    frame.borderColour = Lighter(SideColour(isLocal), 0.5f);
    // The delay deals the cards out in turn: role 0 pops at 0.4 s and role 3 at 0.85 s, each
    // staying at scale 0 until then.
    const Piece<Shape> card = row.Plate(frame).Size(192, 288).And<Entrance>(Entrance::Kind::Pop, 0.4f + 0.15f * role);
    const auto fetch = card.With<FetchPlayerInfoAndSprites>(isLocal, static_cast<sim::PlayerType>(role));
    fetch->renderImg =
        card.Child("Window").Fill({4, 4, 4, 80}).And<Mask>().Picture().Size(224, 224).At(Anchor::kBottom);
    const Piece<Shape> plate = card.Plate({.radius = 16, .fill = kNight}).Size(184, 80).At(Anchor::kBottom, {0, 4});
    fetch->nameval = plate.Headline("", kSmallestText).Fill({6, 0});
    fetch->nameval->style.wrap = true;
    card.Picture(Art(kRoleArt.at(role))).Size(64, 64).At(Anchor::kTopLeft, {-12, 16});
}

void AddLineUp(const Node& panel, InGameUI& hud, bool isLocal) {
    AddSideGround(panel, isLocal)->style.stripes = 96;
    const float from = isLocal ? 0 : 0.5f;
    const Box column = panel.Column({.padding = {56, 0}, .gap = 16, .justify = Align::Centre});
    column.Fill(0, {from, 0}, {from + 0.5f, 1}).And<Entrance>(Entrance::Kind::Rise);

    StartMatchPanel::SideLabels& labels = LabelsOf(hud, isLocal);
    AddFace(column, hud, isLocal, 264);
    labels.names.push_back(column.Headline("", 72).Literal().Size(640, 88));
    const Box team = column.Row({.gap = 16, .justify = Align::Centre}).Size(720, 128);
    labels.flags.push_back(team.Picture().Size(112, 112));
    labels.teams.push_back(team.Headline("", 44, kAction));

    const Box cards = column.Row({.padding = {0, 32, 0, 0}, .gap = 20});
    for (int role = 0; role < std::ssize(kRoleArt); ++role) AddCard(cards, isLocal, role);
}

}  // namespace

void AddStartPanel(const Node& screen, InGameUI& hud) {
    const Piece<Group> panel = screen.Child("StartPanel").Hidden().With<Group>();
    hud.startMatchPanel->startPanel = panel;
    AddLineUp(panel, hud, true);
    AddLineUp(panel, hud, false);
    // Both ends lie at x 0.5, so the margins of -4 alone give the bar its width of 8.
    panel.Plate({}).Fill({-4, 0}, {0.5f, 0}, {0.5f, 1});
    AddVersusEmblem(panel).At(Anchor::kCentre, {0, 216}).And<Entrance>(Entrance::Kind::Pop, 0.2f);
}

}  // namespace vandoria
