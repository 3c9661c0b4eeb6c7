/*
 * Builds what is shown when a match ends: the team's figures, a banner, and a card with both
 * sides, the score and the rewards, above the choices to leave or play again. AddEndPanels creates
 * the RematchPanel and the ResultPanel, and its helpers bind the pieces to them and to the hud.
 * The side labels are added to the lists the start panel already holds, so the hud's
 * startMatchPanel must be set first.
 */
#include "match/ending/RematchPanel.h"
#include "match/ending/ResultPanel.h"
#include "platform/ui/controls/KeyShortcut.h"
#include "scenes/figure/MenuFigure.h"
#include "scenes/hud/HudParts.h"
#include "scenes/sounds/Sounds.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {

using namespace Theme;

namespace {

// Less the padding of 40 a side, 840 is left: three columns of 280 in the row of sides, or three
// reward tiles of 264 with two gaps of 24.
constexpr float kCardWidth = 920;

void AddBanner(const Node& panel, ResultPanel& result) {
    ShapeStyle ribbon = Panel(kWhite, 16);
    ribbon.skew = 0.25f;
    const Box banner = panel.Child("Banner").Size(1040, 176).At(Anchor::kTop, {0, -48}).Tilted(2);
    banner.And<Entrance>(Entrance::Kind::Pop, 0.05f);
    result.winloseflag = banner.Plate(ribbon);
    result.flagColours = {kAction, kSky, kAlarm};
    result.endText = banner.Headline("", 136);
}

/// Returns the mark of that side's wish for a rematch.
Piece<Image> AddSide(const Node& row, InGameUI& hud, bool isLocal) {
    const Box column = row.Column({.gap = 8}).Width(280);
    const Box face = AddFace(column, hud, isLocal, 176);
    StartMatchPanel::SideLabels& labels = LabelsOf(hud, isLocal);
    labels.flags.push_back(face.Picture().Size(88, 88).At(Anchor::kBottomLeft, {-32, -8}));
    labels.names.push_back(column.Headline("", 40).Literal().Size(280, 48));
    labels.teams.push_back(column.Sentence("", kSmallestText, kSoftText).Size(280, 36));
    return face.Picture().Size(80, 80).At(Anchor::kTopRight, {24, 8});
}

void AddRewards(const Node& card, ResultPanel& result) {
    const Box row = card.Row({.gap = 24});
    // The order has to match result.amounts, and the loop reads one name for each amount, so there
    // can be three at most. The tiles enter after 0.3, 0.4 and 0.5.
    const char* const art[] = {"currency/gem", "currency/coin", "currency/trophy"};
    for (size_t i = 0; i < result.amounts.size(); ++i) {
        const Piece<Shape> tile = row.Well().Size(264, 200).AsColumn({.padding = 16});
        tile.And<Entrance>(Entrance::Kind::Pop, 0.3f + 0.1f * i).Picture(Art(art[i])).Size(104, 104);
        result.amounts[i] = tile.Headline("0", 56).Size(232, 64);
    }
}

/// The keeper and the defender stand behind the other two.
void AddFigures(const Node& team, InGameUI& hud) {
    // The index is both the role in localPlayersEnd and the drawing order, so reordering the
    // places changes who stands where and who is in front.
    constexpr std::array<Vec2, 4> kPlaces{{{-312, 64}, {312, 64}, {-120, -32}, {128, -40}}};
    for (size_t role = 0; role < kPlaces.size(); ++role) {
        const Box place = team.Child("Figure").Size(480, 624).At(Anchor::kCentre, kPlaces[role]);
        // A figure turns more the further it stands from the middle: -312 gives -15.6 and 128
        // gives 6.4.
        const float turn = kPlaces[role].x / 20;
        hud.localPlayersEnd[role] =
            BuildMenuFigure(place.Object(), {.width = 480, .height = 624, .turn = turn}).customizer;
    }
}

void AddChoices(const Node& panel, const Piece<InGameUI>& hud, const Piece<RematchPanel>& rematch) {
    // This set and the bot's both start hidden, take the same spot and use the return key, so they
    // are meant to be shown one at a time.
    const Box human = PageParts::Actions(panel).Hidden().And<Entrance>(Entrance::Kind::Rise);
    human.SecondaryButton("Exit", Term("Exit"), kRaised)
        .OnClick(hud, &InGameUI::DisconnectPressed)
        .And<KeyShortcut>("escape");
    const Piece<ButtonExt> again = human.PrimaryButton("PlayAgain", Term("Play again")).Width(664);
    again.OnClick(rematch, &RematchPanel::Replay).And<KeyShortcut>("return");
    rematch->humanChoices = human.Object();
    rematch->PlayAgainText = again->buttonTextRef;
    // Exit is not on this list, so disabling the listed buttons leaves the way out open.
    rematch->buttonsDisable = {again};

    const Box bot = PageParts::Actions(panel).Hidden().And<Entrance>(Entrance::Kind::Rise);
    bot.PrimaryButton("Exit", Term("Continue")).OnClick(hud, &InGameUI::DisconnectPressed).And<KeyShortcut>("return");
    rematch->botChoices = bot.Object();
}

}  // namespace

void AddEndPanels(const Node& screen, InGameUI& hud) {
    // Sits on the screen itself, not on the hidden "EndPanel", so hiding that panel does not hide
    // the object that carries the rematch logic.
    const Piece<RematchPanel> rematch = screen.With<RematchPanel>();
    const Piece<ResultPanel> result = screen.Child("EndPanel").Hidden().With<ResultPanel>();
    hud.rematchPanel = rematch;
    hud.endPanel = result;
    result->stings = {AddSound(result, Sounds::kVictory), AddSound(result, Sounds::kDraw),
                      AddSound(result, Sounds::kDefeat)};
    result->countSound = AddSound(result, Sounds::kCountUp);
    rematch->yesSprite = Art("icons/yes");
    rematch->noSprite = Art("icons/no");

    result.Backdrop(Scenery::Stripes);
    const Box team = result.Child("Team").Size(920, 690).At(Anchor::kCentre, {-472, -72});
    result->endMatchCenterImage = team.Rays(1400, WithAlpha(kAction, 0.55f)).At(Anchor::kCentre).Object();
    AddFigures(team, hud);
    AddBanner(result, *result);

    // The team's box spans -932 to -12 and the card -8 to 912, so they stand side by side.
    const Piece<Shape> card = result.Panel().Width(kCardWidth).At(Anchor::kCentre, {452, -24});
    card.AsColumn({.padding = 40, .gap = 24}).And<Entrance>(Entrance::Kind::Rise);
    const Box sides = card.Row();
    rematch->localReady = AddSide(sides, hud, true);
    // Added between the two sides, because the row keeps the order of the calls.
    result->endPanelMatchScore = sides.Headline("", 104).Size(280, 160);
    rematch->remoteReady = AddSide(sides, hud, false);
    AddRewards(card, *result);
    AddChoices(result, Piece<InGameUI>(hud), rematch);
}

}  // namespace vandoria
