/*
 * Builds the board at the top of the match: a clock between two mirrored wings, each with a score,
 * a name, a meter and a flag. AddScoreboard creates the Scoreboard and calls AddWing once per
 * side, which binds the pieces to that side's display and to the start panel's labels. The meter's
 * SuperBarFX gets a glow of its own, and the local one also gets the shoot button's.
 */
#include "match/hud/Scoreboard.h"

#include "match/hud/SuperBarFX.h"
#include "scenes/hud/HudParts.h"
#include "scenes/match/Versus.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr float kWingWidth = 464;
// The board is 2 * 464 + 184 + 16 = 1128 wide. With the wings at its ends and the clock in the
// middle, the spare 16 leaves a gap of 8 on each side of the clock.
constexpr float kClockWidth = 184;

/// From the clock outward: the score, the name above the meter, the flag.
Piece<SuperBarFX> AddWing(const Node& board, InGameUI& hud, bool isLocal) {
    Scoreboard::SideDisplay& side = isLocal ? hud.scoreboard->local : hud.scoreboard->remote;
    const Vec2 inner = isLocal ? Anchor::kRight : Anchor::kLeft;
    const Vec2 outer = isLocal ? Anchor::kLeft : Anchor::kRight;
    // Mirrors the offsets, as x grows to the right. The score takes 96 from the inner edge, so the
    // name and meter start at 112 and end at 384; the flag hangs 48 over the outer edge and
    // reaches 72 in, to 392.
    const float outward = isLocal ? -1 : 1;
    const Piece<Shape> wing = board.Plate(Panel(kPanel, 24)).Size(kWingWidth, 96).At(outer);

    side.score = wing.Plate(Panel(SideColour(isLocal), 20)).Size(96, 96).At(inner).Headline("0", 68);
    side.name = wing.Headline("", 32).Literal().Size(272, 40).At(inner, {outward * 112, 20});
    LabelsOf(hud, isLocal).refname = side.name;
    LabelsOf(hud, isLocal).flags.push_back(wing.Picture().Size(120, 120).At(outer, {outward * 48, 0}));

    const Piece<Slider> meter = wing.Bar(kAction).Size(272, 28).At(inner, {outward * 112, -22});
    meter->SetRange(0, 100);
    side.super = meter;
    const Piece<SuperBarFX> effect = meter.With<SuperBarFX>();
    effect->slider = meter;
    effect->anim = AddSuperGlow(meter.Plate({.radius = kFullyRound,
                                             .fill = Lighter(kAction, 0.7f),
                                             .shadow = 24,
                                             .shadowOffset = Vec2(0),
                                             .shadowColour = kAction}));
    return effect;
}

}  // namespace

void AddScoreboard(const Node& screen, InGameUI& hud, Animator& shootGlow) {
    const Box board = screen.Child("Scoreboard").Size(2 * kWingWidth + kClockWidth + 16, 96).At(Anchor::kTop, {0, -24});
    // Lets touches on the board through to what lies below it.
    board.With<Group>()->blocksTouches = false;
    Scoreboard& scores = *board.With<Scoreboard>();
    // Set before the wings are added, because AddWing finds its side's display through the hud.
    hud.scoreboard = scores;
    // The shoot button belongs to the local player, so the other wing is not linked to its glow.
    AddWing(board, hud, true)->buttonanim = shootGlow;
    AddWing(board, hud, false);
    scores.matchTimer = board.Plate(Panel(kNight, 20)).Size(kClockWidth, 96).At(Anchor::kCentre).Headline("", 52);

    scores.comboImage = screen.Picture().Named("Combo").Size(144, 144).At(Anchor::kBottom, {0, 24});
    scores.comboSprite = {Art("combo/2"), Art("combo/4"), Art("combo/8"), Art("combo/16"), Art("combo/super")};
    // A child of the screen, not of the board. The board ends 24 + 96 = 120 below the top, so 144
    // leaves a gap of 24.
    scores.endseconds = screen.Headline("", 144, kAction).Size(1400, 176).At(Anchor::kTop, {0, -144});
}

}  // namespace vandoria
