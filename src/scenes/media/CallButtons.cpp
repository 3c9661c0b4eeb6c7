/*
 * Builds the microphone and earpiece switches and keeps their visibility in step with the video
 * chat. `AddCallButtons` makes a stack, gives it a watch and adds two switches that differ in
 * their look, their flag and the method their toggle calls. The watch compares a small number for
 * the chat's state in each update, and re-enables the switches below it when that number changes.
 */
#include "scenes/media/CallButtons.h"

#include "media/camera/ButtonForStream.h"
#include "media/coordinator/SoraManagerV2.h"
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr float kSize = 96;

/// A call button decides whether it shows when it is enabled, so this enables them again whenever the chat starts or
/// ends, or the stream's layer comes or goes: the waiting page is on screen before the chat has started.
class CallButtonsWatch : public Component {
    // Packs the state into one number, so that a single comparison notices a change. Without a
    // manager it is 0; with one it is 1, plus 2 during a chat, plus 4 while the stream's layer is
    // shown. A chat with the layer hidden gives 3, and showing the layer makes it 7.
    static int State() {
        const Ref<SoraManagerV2> media = SoraManagerV2::IfExists();
        if (!media) return 0;
        const bool layerShown = media->canvasStreaming && media->canvasStreaming->IsActiveInHierarchy();
        return 1 + (media->isinChat ? 2 : 0) + (layerShown ? 4 : 0);
    }

    // Takes the present state as known, so that the first update does not re-enable the buttons
    // for nothing.
    void OnEnable() override { seen = State(); }

    void Update() override {
        const int now = State();
        // Compares and remembers in one step: `seen` holds the new state from here on, so one
        // change causes one refresh.
        if (now == std::exchange(seen, now)) return;
        for (const Ref<ButtonForStream>& button : Object().GetAllInChildren<ButtonForStream>()) {
            // Off first, because a button that is already enabled cannot become enabled again.
            button->SetEnabled(false);
            button->SetEnabled(true);
        }
    }

    int seen = 0;
};

// What differs between the switches: the object's name, and an icon and a key colour for each
// state.
struct SwitchLook {
    const char* name;
    const char* on;
    const char* off;
    Colour onColour;
    Colour offColour;
};

constexpr SwitchLook kMicrophone{"Microphone", Icons::kMicrophone, Icons::kMicrophoneOff, kRaised, kAlarm};
constexpr SwitchLook kEarpiece{"Earpiece", Icons::kHandset, Icons::kSound, kSky, kRaised};

Piece<ButtonForStream> AddSwitch(const Node& stack, const SwitchLook& look) {
    // The key itself is white, so that `face->colour` can tint it with the colour of either state.
    const ShapeStyle key = Key(kWhite, kFullyRound);
    // The lip adds to the height, which leaves a square of 96 above it for the icon.
    const Piece<ToggleExt> toggle = stack.Child(look.name).Size(kSize, kSize + key.lip).With<ToggleExt>();
    toggle->onPressedEvent = Sounds::kToggle;
    const Piece<Shape> face = toggle.Plate(key);
    SinkWhenPressed(*toggle, *face);

    const Piece<ButtonForStream> button = toggle.With<ButtonForStream>();
    // Keeping the lip's height free at the bottom centres the icon on the key's upper face rather
    // than on the whole plate.
    button->switcher = face.Icon(look.on, 44).Fill({0, 0, 0, key.lip});
    button->on = look.on;
    button->off = look.off;
    button->face = face;
    button->onColour = look.onColour;
    button->offColour = look.offColour;
    // Starts in the look of the on state, to match the icon above.
    face->colour = look.onColour;
    return button;
}

}  // namespace

Box AddCallButtons(const Node& parent, Axis direction) {
    const StackOptions options{.gap = 16};
    const Box stack = direction == kVertical ? parent.Column(options) : parent.Row(options);
    // The watch sits on the stack because it looks for the switches among its children. It looks
    // them up at each change, so they can be added after it.
    stack.Named("CallButtons").And<CallButtonsWatch>();

    const Piece<ButtonForStream> microphone = AddSwitch(stack, kMicrophone);
    microphone->isMic = true;
    // The toggle and the stream button share one object, so the toggle is found through the
    // button.
    microphone->Object().Get<ToggleExt>()->onValueChanged.Add(&*microphone, &ButtonForStream::SetMic);

    const Piece<ButtonForStream> earpiece = AddSwitch(stack, kEarpiece);
    earpiece->isEar = true;
    earpiece->Object().Get<ToggleExt>()->onValueChanged.Add(&*earpiece, &ButtonForStream::SetEarPiece);
    return stack;
}

}  // namespace vandoria
