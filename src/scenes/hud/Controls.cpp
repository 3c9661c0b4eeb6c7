/*
 * Builds the match's controls: a joystick on the left and the pass and shoot buttons on the right.
 * AddControls puts them in one group, which starts at alpha 0, together with the LocalInput they
 * are bound to, and gives the button labels to the hud. It returns the three places and the shoot
 * button's glow, which the coach and the scoreboard use.
 */
#include "match/input/ButtonTouch.h"
#include "match/input/LocalInput.h"
#include "platform/ui/controls/Joystick.h"
#include "scenes/hud/HudParts.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr float kStickSize = 272;

void AddKeyCap(const Node& parent, const std::string& key, Vec2 anchor, Vec2 offset) {
    parent.Badge(key, kPanel).At(anchor, offset);
}

/// Returns its base.
Node AddStick(const Node& controls, LocalInput& input) {
    const Piece<Joystick> stick = controls.Child("Stick").Fill({0, 200, 0, 0}, Vec2(0), {0.5f, 1}).With<Joystick>();
    input.joystick = stick;

    const Piece<Shape> base = stick.Plate(
        {.radius = kFullyRound, .fill = WithAlpha(kNight, 0.3f), .border = 6, .borderColour = WithAlpha(kWhite, 0.7f)});
    // With the pivot in the middle, 232 and 216 place the centre, so the 272 wide base starts 96
    // from the left and 80 from the bottom.
    base.Size(kStickSize, kStickSize).At(Anchor::kBottomLeft, {232, 216}).Frame().pivot = Anchor::kCentre;
    ShapeStyle knob = Key(Rgb(0xE6ECFF), kFullyRound);
    knob.lip = 8;
    stick->base = base.Frame();
    // Taller than wide by 8 to make up for the lip of 8, so the face stays round.
    stick->knob = base.Plate(knob).Size(128, 136).At(Anchor::kCentre).Frame();
    AddKeyCap(base, "WASD", Anchor::kBottom, {0, -24});
    return base;
}

struct ActionLook {
    const char* name;
    const char* key;
    Colour colour;
    float size;
    Vec2 offset;
};

// The icon and caption scale with look.size: at 200 the icon is 108 square and sits 26 above the
// centre, and the caption is 160 wide and sits 40 below it.
Piece<ButtonTouch> AddAction(const Node& place, const ActionLook& look, InGameUI::ActionLabel& label) {
    const Piece<Shape> face = place.Plate(Key(look.colour, kFullyRound)).Named(look.name).Fill({0, 0, 0, -12});
    const Piece<ButtonTouch> button = face.With<ButtonTouch>();
    SinkWhenPressed(*button, *face);
    label.icon = face.Picture().Size(look.size * 0.54f, look.size * 0.54f).At(Anchor::kCentre, {0, look.size * 0.13f});
    label.caption =
        face.Headline("", look.size * 0.17f).Size(look.size * 0.8f, 48).At(Anchor::kCentre, {0, -look.size * 0.2f});
    AddKeyCap(face, look.key, Anchor::kTopLeft, {0, 0});
    return button;
}

Box PlaceFor(const Node& controls, const ActionLook& look) {
    return controls.Child("Place").Size(look.size, look.size).At(Anchor::kBottomRight, look.offset);
}

}  // namespace

ControlPlaces AddControls(const Node& screen, InGameUI& hud) {
    const Piece<Group> controls = screen.Child("Controls").With<Group>();
    controls->alpha = 0;
    hud.controls = controls;
    LocalInput& input = *controls.With<LocalInput>();
    const Node stick = AddStick(controls, input);

    const ActionLook pass{"Pass", "J", kSky, 200, {-328, 56}};
    const ActionLook shoot{"Shoot", "K", kAlarm, 248, {-56, 136}};
    const Box passPlace = PlaceFor(controls, pass);
    const Box shootPlace = PlaceFor(controls, shoot);
    // The rays go into the place before the button does, so they lie behind its face.
    Animator& glow = AddSuperGlow(shootPlace.Rays(480, kAction).At(Anchor::kCentre));
    input.passBTN = AddAction(passPlace, pass, hud.passbuttontext);
    input.shotBTN = AddAction(shootPlace, shoot, hud.shootbuttontext);
    return {stick, passPlace, shootPlace, glow};
}

}  // namespace vandoria
