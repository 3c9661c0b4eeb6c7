/*
 * Adds the tutorial's coach over the match display: a speech bubble with a talking trainer, rings
 * round the controls, a pointing hand and two buttons for skipping. AddCoach creates the
 * TutorialManager, AddDialog fills in its speech parts, and the manager receives the animators,
 * rings and targets through its fields. The bubble and the mouth follow the animators' "Showing"
 * and "Talk" conditions, while the overlay and the rings start at alpha 0.
 */
#include "match/input/ButtonTouch.h"
#include "match/input/LocalInput.h"
#include "match/tutorial/TutorialManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/hud/HudParts.h"
#include "scenes/shell/Overlays.h"
#include "scenes/sounds/Sounds.h"
#include "shell/sound/SoundEmitter.h"

namespace vandoria {

using namespace Theme;

namespace {

Animator& AnimateFrame(const Node& dialog) {
    Group& group = *AddFader(dialog);
    Animator& animator = *dialog.With<Animator>();
    // The capture binds to the Group itself, not to the local name, so the setter still works
    // after this function returns, for as long as the component lives.
    const Channel alpha = animator.Bind(0, {&group, [&group](float value) { group.alpha = value; }});
    const VectorChannel scale = animator.BindScale(dialog.Object());

    AnimatorLayer& layer = animator.Layer();
    layer.AddState("Hidden", Clip().Keys(scale, {{0, Vec3(0.8f)}}));
    layer.AddState("Shown", Clip().Keys(alpha, {{0, 1}}));
    layer.AddState("Talk", Clip{.duration = 0.33f}
                               .Keys(alpha, {{0, 1}})
                               .Keys(scale, {{0, Vec3(1)}, {0.16f, Vec3(0.92f)}, {0.33f, Vec3(1)}}));
    // Names no starting state, so the bubble can also hide in the middle of a talk pulse.
    layer.AddTransition({.to = "Hidden", .when = {Condition::Is("Showing", false)}, .fade = 0.15f});
    layer.AddTransition({.from = "Hidden", .to = "Shown", .when = {Condition::Is("Showing", true)}, .fade = 0.2f});
    layer.AddTransition({.from = "Shown", .to = "Talk", .when = {Condition::Trigger("Talk")}});
    // Waits for the whole clip, so one trigger gives one dip to 0.92 and back in 0.33 seconds.
    layer.AddTransition({.from = "Talk", .to = "Shown", .exitTime = 1});
    return animator;
}

/// His mouth opens and shuts while he talks.
Animator& AnimateTrainer(const Piece<Image>& trainer) {
    Image& picture = *trainer;
    Animator& animator = *trainer.With<Animator>();
    // The channel slides between 0 and 1 but there are two pictures, so they swap at the half.
    // With straight lines between the keys, the mouth is open from 0.09 to 0.27 of each 0.36
    // seconds.
    const Channel mouth = animator.Bind(0, {&picture, [&picture](float open) {
                                                picture.texture = Art(open > 0.5f ? "coach/shouting" : "coach/happy");
                                            }});
    animator.Layer().AddState("Quiet", {});
    animator.Layer().AddState("Talk",
                              Clip{.duration = 0.36f, .loops = true}.Keys(mouth, {{0, 0}, {0.18f, 1}, {0.36f, 0}}));
    animator.Layer().AddTransition({.to = "Talk", .when = {Condition::Is("Talk", true)}});
    animator.Layer().AddTransition({.to = "Quiet", .when = {Condition::Is("Talk", false)}});
    return animator;
}

void AddDialog(const Piece<TutorialManager>& coach) {
    const Piece<ButtonExt> overlay = coach.Tappable("Continue").Hidden().OnClick(coach, &TutorialManager::Hide, false);
    overlay->animateMe = false;
    coach->bgoverlay = overlay.With<Shape>(ShapeStyle{.fill = WithAlpha(kNight, 0.35f)});
    // The fill keeps its own strength of 0.35; the tint's alpha of 0 hides the overlay until it is
    // raised.
    coach->bgoverlay->colour.a = 0;

    // Low enough to end above the footballers' names and arrows around the kick-off spot.
    const Box dialog = coach.Child("Dialog").Size(1320, 192).At(Anchor::kTop, {0, -152});
    dialog.Plate(SpeechBubble());
    coach->trainer = AnimateTrainer(dialog.Picture().Size(224, 224).At(Anchor::kBottomLeft, {16, 8}));
    // The trainer's picture ends at 16 + 224 = 240, so text that starts at 256 clears him.
    coach->message = dialog.Sentence("", 44, kNight).Aligned(Align::Start).Fill({256, 12, 40, 20});
    dialog.Badge(Term("Tap to continue"), kSky).At(Anchor::kBottomRight, {-48, -24}).And<Pulse>();
    coach->frame = AnimateFrame(dialog);
    coach->voice = AddSound(coach, Sounds::kCoachVoice);
}

Ref<Graphic> AddGlow(const Node& control) {
    const Piece<Shape> ring =
        control.Plate({.radius = kFullyRound, .fill = kClear, .border = 12, .borderColour = kAction});
    // The ring lies over its control and reaches 24 beyond it, so it has to let touches through or
    // it would take them from the control.
    ring.Fill(-24)->blocksTouches = false;
    ring->colour.a = 0;
    return ring;
}

}  // namespace

// Needs AddControls to have run on the same screen: it supplies the places to point at and the
// LocalInput that is looked up at the end.
void AddCoach(const Node& screen, const ControlPlaces& controls) {
    const Piece<TutorialManager> coach = screen.Child("Coach").With<TutorialManager>();
    AddDialog(coach);

    const auto at = [](const Node& control) { return Ref<Rect>(control.Child("Target").Frame()); };
    // Each call adds a fresh "Target" child, so the stick and the shoot button get two each. This
    // list has five entries and glows has three, so an index into one does not fit the other.
    coach->targetGlove = {at(controls.stick), at(controls.pass), at(controls.shoot), at(controls.stick),
                          at(controls.shoot)};
    coach->glows = {AddGlow(controls.stick), AddGlow(controls.pass), AddGlow(controls.shoot)};

    const Box glove = coach.Child("Glove").Size(8, 8).At(Anchor::kCentre).Hidden();
    // The bobbing is on the picture, not on the glove that holds it, so it does not disturb the
    // position of coach->glove.
    glove.Picture(Art("icons/hand")).Size(176, 176).At(Anchor::kCentre, {-22, 128}).Tilted(180).And<Bob>(16, 0.8f);
    coach->glove = glove.Frame();

    coach.SecondaryButton("Skip", Term("Skip"), kRaised)
        .At(Anchor::kTopRight, {-32, -24})
        .OnClick(coach, &TutorialManager::SkipTutorial);
    coach.SecondaryButton("SkipAndSignIn", Term("Sign in"), kRaised)
        .At(Anchor::kTopLeft, {32, -24})
        .OnClick(coach, &TutorialManager::SkipRegisterTutorial);

    // No touch of its own is needed: with it in place, a touch anywhere is the start button.
    screen.Object().GetInChildren<LocalInput>()->startBTN = coach.Child("Start").Hidden().With<ButtonTouch>();
}

}  // namespace vandoria
