/*
 * Builds the controls that a player touches, along with the bar that only displays. Buttons are
 * layered: KeyButton styles a Tile, Tile gives a Tappable its face, and SinkWhenPressed ties the
 * face to the button's state. The other controls are put together from plates, texts and masks,
 * and then wired by handing those parts to the control as its handle, fill, label or marks. What a
 * click or a change does is left to the caller, who adds handlers to the component inside the
 * returned piece.
 */
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"
#include "shell/widgets/Scrollers.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr float kControlHeight = 96;

Piece<ButtonExt> KeyButton(const Node& parent, std::string name, Colour colour, float sidePadding) {
    const ShapeStyle key = Key(colour);
    // The bottom padding equals the key's lip, so the content is centred on the face above the lip
    // and not on the whole shape.
    return parent.Tile(std::move(name), key)
        .Height(kButtonHeight)
        .AsRow({.padding = {sidePadding, 0, sidePadding, key.lip}, .gap = 16, .justify = Align::Centre});
}

/// A white rim around a dark field, so that tinting the rim leaves the field as it is.
Piece<Shape> Field(const Node& parent, std::string name) {
    const Piece<Shape> frame = parent.Plate({.radius = 28}).Named(std::move(name)).Height(kButtonHeight);
    frame->colour = kSoftText;
    // The inner radius is the outer 28 less the margin of 5, which keeps the rim equally thick
    // round the corners.
    frame.Plate({.radius = 23, .fill = kNight, .fillBottom = Darker(kPanel, 0.25f)}).Fill(5);
    return frame;
}

/// A slider with two positions, where a tap anywhere means the other one.
class FlipSwitch : public Slider {
public:
    // Calls Selectable directly and so passes over Slider's own handling of a press; the flip is
    // left to OnPointerClick.
    void OnPointerDown(const PointerEvent& event) override { Selectable::OnPointerDown(event); }

    void OnPointerClick(const PointerEvent&) override {
        if (!AcceptsInput()) return;
        SetValue(Value() > 0 ? 0 : 1);
        SoundManager::Instance()->PlayOneShot(Sounds::kToggle);
    }

    Ref<Shape> track;

private:
    // The look is worked out again from the value each frame, so a value set by code shows as well
    // as one set by a tap. `track` is used unchecked, which is why Switch sets it as soon as the
    // component exists.
    void LateUpdate() override { track->style = Value() > 0 ? Pill(kPitch) : Well(kFullyRound); }
};

}  // namespace

void SinkWhenPressed(Selectable& control, Shape& face) {
    control.targetGraphic = face;
    control.colours.pressed = {0.94f, 0.94f, 0.94f, 1};
    // The children are looked up when the state changes, so a label added after this call, as in
    // PrimaryButton, sinks too.
    control.onStateChanged.Add(&face, [&face](ControlState state) {
        // `sink` remembers the last depth and the children move by the difference only. With a lip
        // of 12, a press moves them by 0 - 8.4 and the release by 8.4 - 0; a change between two
        // states that are not Pressed moves nothing.
        const float before = std::exchange(face.sink, state == ControlState::Pressed ? face.style.lip * 0.7f : 0);
        for (const auto& child : face.Object().Children()) child->localPosition.y += before - face.sink;
    });
}

Piece<ButtonExt> Node::Tappable(std::string name) const {
    const Piece<ButtonExt> button = Child(std::move(name)).With<ButtonExt>();
    button->animateMe = true;
    return button;
}

Piece<ButtonExt> Node::Tile(std::string name, const ShapeStyle& style) const {
    const Piece<ButtonExt> button = Tappable(std::move(name));
    // The face goes on the button's own object, so that object's children are just what is built
    // on the tile.
    const Piece<Shape> face = button.With<Shape>(style);
    button->gfxImage = face;
    SinkWhenPressed(*button, *face);
    return button;
}

Piece<ButtonExt> Node::PrimaryButton(std::string name, std::string label) const {
    // The second Height replaces the one that KeyButton set, which makes this button 16 taller
    // than the others.
    const Piece<ButtonExt> button = KeyButton(*this, std::move(name), kAction, 64).Height(kButtonHeight + 16);
    button->buttonTextRef = button.Headline(std::move(label), 52);
    return button;
}

Piece<ButtonExt> Node::SecondaryButton(std::string name, std::string label, Colour colour) const {
    const Piece<ButtonExt> button = KeyButton(*this, std::move(name), colour, 40);
    button->buttonTextRef = button.Headline(std::move(label), 40);
    return button;
}

Piece<ButtonExt> Node::IconButton(std::string name, std::string glyph, Colour colour) const {
    const Piece<ButtonExt> button = KeyButton(*this, std::move(name), colour, 0).Width(kButtonHeight);
    button->buttonTextRef = button.Icon(std::move(glyph), 44);
    return button;
}

Piece<Slider> Node::Switch(std::string name) const {
    constexpr float kKnob = 80;
    const Piece<FlipSwitch> flip = Child(std::move(name)).Size(184, kControlHeight).With<FlipSwitch>();
    flip->wholeNumbers = true;
    flip->track = flip.Plate(Theme::Well(kFullyRound));
    // The inset of 48 at each end leaves 184 - 96 = 88 for the knob's centre. As the knob is 80
    // wide, it stops 8 short of the track's ends.
    const Box travel = flip.Child("Travel").Fill({kControlHeight / 2, 0});
    ShapeStyle knob = Key(Rgb(0xE6ECFF), kFullyRound);
    knob.lip = 6;
    flip->handle = travel.Plate(knob).Size(kKnob, kKnob).At(Anchor::kCentre).Frame();
    // FlipSwitch is known in this file alone, so callers get it as the Slider that it derives
    // from.
    return Piece<Slider>(*flip);
}

Piece<ToggleExt> Node::Checkbox(std::string name, std::string label) const {
    const Piece<ToggleExt> toggle = Row({.padding = {0, 12}, .gap = 24}).Named(std::move(name)).With<ToggleExt>();
    toggle->onPressedEvent = Sounds::kToggle;
    const Piece<Shape> box = toggle.Plate({.radius = 20, .fill = kNight, .border = 5, .borderColour = kSoftText});
    const Piece<Shape> mark = box.Size(72, 72).Plate(Theme::Panel(kPitch, 20));
    mark.Icon(Icons::kCheck, 40);
    toggle->onMark = mark.Hidden().Object();
    toggle.Sentence(std::move(label), 32).Aligned(Align::Start);
    // The group is added once, as the handler is made, and sits on the same object as the toggle.
    // Its alpha therefore dims box, mark and sentence together.
    toggle->onStateChanged.Add(&*toggle, [&group = *toggle.With<Group>()](ControlState state) {
        group.alpha = state == ControlState::Disabled ? 0.4f : 1;
    });
    return toggle;
}

Piece<ToggleExt> Node::Tab(std::string name, std::string label, ToggleGroup& group) const {
    const Piece<ToggleExt> tab = Child(std::move(name)).Height(kControlHeight).With<ToggleExt>();
    tab.AsRow({.padding = {40, 0, 40, 8}, .justify = Align::Centre});
    tab->onPressedEvent = Sounds::kToggle;
    // Fill takes both marks out of the row's layout, so the row places the headline alone. They
    // come before it so that it is drawn on top.
    tab->offMark = tab.Plate(Key(kPanel)).Fill().Object();
    tab->onMark = tab.Plate(Key(kSky)).Fill().Object();
    tab.Headline(std::move(label), 36);
    tab->SetGroup(&group);
    return tab;
}

Piece<Slider> Node::Bar(Colour colour) const {
    const Piece<Slider> bar = Child("Bar").Height(40).With<Slider>(Slider::Use::Display);
    bar.With<Shape>(Theme::Well(kFullyRound))->blocksTouches = false;
    // The slot is 40 less 4 on either side, so 32 high. Its mask rounds off the filling, whatever
    // length the slider gives it.
    const Piece<Shape> filling = bar.Child("Slot").Fill(4).And<Mask>(kFullyRound).Plate(Pill(colour));
    filling->blocksTouches = false;
    bar->fill = filling.Frame();
    return bar;
}

Piece<TextEntry> Node::Entry(std::string name, std::string placeholder) const {
    const Piece<Shape> frame = Field(*this, std::move(name));
    const Box window = frame.Child("Window").Fill({32, 8}).And<Mask>();
    // Placeholder and typed text share one window, size and alignment, so the typing starts where
    // the placeholder stood. Sentence turns wrapping on, so it is turned off here; a long line is
    // cut by the window's mask.
    const auto line = [&](std::string text, Colour colour) {
        const Piece<Text> label = window.Sentence(std::move(text), 40, colour).Aligned(Align::Start);
        label->style.wrap = false;
        return label;
    };
    const Piece<TextEntry> entry = frame.With<TextEntry>();
    entry->targetGraphic = frame;
    entry->placeholder = line(std::move(placeholder), WithAlpha(kSoftText, 0.6f));
    entry->label = line("", kWhite);
    return entry;
}

Piece<Dropdown> Node::Chooser(std::string name, std::vector<std::string> options) const {
    const Piece<Shape> frame = Field(*this, std::move(name));
    const Piece<Dropdown> chooser = frame.With<Dropdown>();
    // The right margin of 80 keeps a long caption clear of the arrow, which stands 28 in from that
    // edge.
    chooser->caption = frame.Headline("", 40).Aligned(Align::Start).Fill({32, 0, 80, 0});
    frame.Icon(Icons::kDown, 32, kSoftText).At(Anchor::kRight, {-28, 0});
    chooser->targetGraphic = frame;
    chooser->style = {
        .panel = Theme::Panel(kRaised, 24), .chosen = Theme::Panel(kSky, 16), .text = Theme::Headline(36)};
    chooser->SetOptions(std::move(options));
    // The list is handed over only when it opens, so its ScrollDropDown is added then and not
    // while the chooser is built.
    chooser->onOpened.Add(&*chooser, [](ScrollView& list) { list.Object().Add<ScrollDropDown>(); });
    return chooser;
}

}  // namespace vandoria
