/*
 * Builds what lies over the pages or stands in for them: the waiting picture, the loading screen,
 * the notice banner and the tutorial's hints. Each builder creates a screen on its own layer, adds
 * the component that runs it and hands that component the widgets it will change. Notices and
 * hints start out active but transparent, while the loading screen's overlay starts hidden. The
 * movements are looping clips built here in code.
 */
#include "scenes/shell/Overlays.h"

#include "platform/engine/animation/Animator.h"
#include "platform/ui/layout/Callout.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "shell/hints/FTUEManager.h"
#include "shell/hints/RequestInformationVisualizer.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/loading/LocalizerTMP.h"

namespace vandoria {

using namespace Theme;

namespace {

void AddBouncingBall(const Node& screen, Vec2 ground) {
    const Piece<Shape> shadow = screen.Plate({.radius = kFullyRound, .fill = WithAlpha(kNight, 0.45f)});
    shadow.Size(112, 24).At(Anchor::kCentre, ground);
    // The box moves and the picture inside it spins, so the two do not disturb each other. The
    // ball's centre lies 60 above the shadow's and its radius is 64, so at rest it reaches 4 below
    // the middle of the shadow.
    const Box flight = screen.Child("Ball").Size(128, 128).At(Anchor::kCentre, ground + Vec2(0, 60));
    flight.Picture(Art("icons/ball")).And<Spin>(240);

    Animator& animator = *flight.With<Animator>();
    Clip bounce{.duration = 0.8f, .loops = true};
    // The ball slows down towards the top and speeds up on the way down, as under gravity. The
    // last key equals the first, so the loop has no jump.
    bounce.Keys(animator.BindPosition(flight.Object()),
                {{0, Vec3(0)}, {0.4f, {0, 112, 0}, Ease::OutQuad}, {0.8f, Vec3(0), Ease::InQuad}});
    // The shadow shares the ball's key times and is smallest when the ball is highest: 112 wide on
    // the ground, about 67 at the top.
    bounce.Keys(animator.BindScale(shadow.Object()), {{0, Vec3(1)}, {0.4f, Vec3(0.6f)}, {0.8f, Vec3(1)}});
    animator.Layer().AddState("Bounce", bounce);
}

/// Where the hand is lifted to between taps.
constexpr Vec3 kLifted{24, -40, 0};

Animator& AnimateHand(const Node& glove, SceneObject& hand) {
    Animator& animator = *glove.With<Animator>();
    Clip tap{.duration = 0.9f, .loops = true};
    // The hand comes down by 0.35 seconds, rests on the spot until 0.5 and is lifted again at 0.9.
    // The scale is smallest at 0.4, while the hand is down, which makes the movement look like a
    // press.
    tap.Keys(animator.BindPosition(hand), {{0, kLifted}, {0.35f, Vec3(0)}, {0.5f, Vec3(0)}, {0.9f, kLifted}});
    tap.Keys(animator.BindScale(hand), {{0.2f, Vec3(1)}, {0.4f, Vec3(0.88f)}, {0.6f, Vec3(1)}});
    animator.Layer().AddState("Rest", {});
    animator.Layer().AddState("Tap", tap);
    // The bool "Show" alone switches between the two states, so whoever holds the animator starts
    // and stops the tapping with it.
    animator.Layer().AddTransition({.to = "Tap", .when = {Condition::Is("Show", true)}});
    animator.Layer().AddTransition({.to = "Rest", .when = {Condition::Is("Show", false)}});
    return animator;
}

}  // namespace

// The node stays active but cannot be seen and lets touches through. Its owner fades it in by
// raising alpha, and has to set blocksTouches too if it is to catch them.
Piece<Group> AddFader(const Node& node) {
    const Piece<Group> group = node.With<Group>();
    group->alpha = 0;
    group->blocksTouches = false;
    return group;
}

void AddWaitingPicture(const Node& screen) {
    screen.Backdrop(Scenery::Stripes);
    screen.Rays(1400, WithAlpha(kWhite, 0.16f)).At(Anchor::kCentre, {0, 216});
    screen.Picture(Art("brand/logo")).Named("Logo").Size(1120, 344).At(Anchor::kCentre, {0, 216});
    AddBouncingBall(screen, {0, -232});
}

LoadingScreen& AddLoadingScreen(SceneObject& parent) {
    const Piece<LoadingScreen> loading = Node(parent).Screen("LoadingScreen", kLoadingLayer).With<LoadingScreen>();
    // The component sits on the screen and not on this hidden child, so it stays active and can
    // bring up the overlay.
    const Box overlay = loading.Child("Overlay").And<Group>().Hidden();
    AddWaitingPicture(overlay);

    const Piece<Text> caption = overlay.Headline(Term("Loading"), 48).Size(800, 64).At(Anchor::kCentre, {0, -320});
    loading->loadingText = caption.With<LocalizerTMP>();
    loading->loadingText->OnCallbackI2L();

    const Piece<Shape> track = overlay.Plate(Well(kFullyRound)).Size(880, 48).At(Anchor::kCentre, {0, -400});
    // The slot is 6 smaller than the track on every side, which makes it 868 by 36. The mask cuts
    // the bar to the slot's rounded shape, so the loading screen can move or resize the bar
    // through rTrans without it showing outside the track.
    loading->rTrans = track.Child("Slot").Fill(6).And<Mask>(kFullyRound).Plate(Pill(kAction)).Frame();
    return *loading;
}

// It rises in the bottom left corner, which the pages leave to their content's edge: the header with the page's
// title and the currencies stays in view, and so do the page's actions, which stand in the bottom right.
void AddNotice(SceneObject& scene) {
    constexpr float kWidth = 640;
    ShapeStyle style = Panel(kRaised, 28);
    style.border = 4;
    style.borderColour = kSky;
    style.shadow = 40;
    style.shadowOffset = {0, -16};
    const Piece<Shape> banner = Node(scene).Screen("Notices", kNoticeLayer).Plate(style).Named("Notice");
    banner.Width(kWidth).At(Anchor::kBottomLeft, {kMargin, kMargin}).AsRow({.padding = {24, 20}, .gap = 24});
    banner.Picture(Art("popups/info")).Size(72, 72);

    const Piece<RequestInformationVisualizer> notice = banner.With<RequestInformationVisualizer>();
    notice->textVisualizer = banner.Sentence("", 32).Literal().Aligned(Align::Start).GrowX();
    notice->canvasGroupComp = AddFader(banner);
    banner.With<Callout>();
    // The distance is negative so that the banner comes from below, by the height of a button.
    banner.And<Drop>(-kButtonHeight);
}

void AddHints(SceneObject& scene) {
    const Piece<FTUEManager> hints = Node(scene).Screen("FTUEManager", kHintLayer).With<FTUEManager>();

    const Piece<Shape> box = hints.Plate(Panel(Rgb(0xF4F7FF))).Named("Message").Width(640).At(Anchor::kCentre);
    box.AsRow({.padding = 24, .gap = 16}).Picture(Art("coach/happy")).Size(128, 128);
    hints->message = box.Sentence("", 36, kNight).Aligned(Align::Start).GrowX();
    hints->msgbox = AddFader(box);
    box.With<Callout>();

    const Box glove = hints.Child("Glove").Size(8, 8).At(Anchor::kCentre);
    const Piece<Image> hand =
        glove.Picture(Art("icons/hand")).Named("Pointer").Size(176, 176).At(Anchor::kCentre).Tilted(20);
    // The pivot lies 66 from the left and about 167 up in the picture of 176. The tilt and the
    // shrinking of the tap turn on that point and not on the picture's middle, so it stays put
    // while the hand presses.
    hand.Frame().pivot = {0.375f, 0.95f};
    hints->glove = AddFader(glove);
    hints->hand = hand.With<Callout>();
    // Taken from the constant that the tap clip uses, so the manager's idea of the travel matches
    // what the hand really does.
    hints->handTravel = Vec2(kLifted);
    hints->gloveanim = AnimateHand(glove, hand.Object());
}

}  // namespace vandoria
