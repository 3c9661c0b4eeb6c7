/*
 * Fills the footballer's animator with named states, built from motions by the rig, and with the
 * transitions into and out of them. An action usually starts on a trigger and, once its clip has
 * played out, gives way to "Run" or "Idle" according to "speed". Transitions are added in order of
 * precedence: among those that share a trigger, the one without further conditions comes last.
 * Some clips also carry callbacks that raise the footballer's events at set moments.
 */
#include "scenes/figure/motion/Repertoire.h"

#include "scenes/figure/Footballer.h"
#include "scenes/figure/motion/Motions.h"
#include "scenes/figure/motion/SuperShots.h"

namespace vandoria::figure {
namespace {

constexpr float kIdleTime = 1.8f;
constexpr float kDizzyTime = 0.75f;
constexpr float kSulkTime = 2.5f;
constexpr float kSlideTrailEnd = 0.45f;
// If no shot is triggered within these 3 seconds, `End` takes him out of the wind-up.
constexpr float kLongestWindUp = 3;
constexpr float kSnap = 0.05f;
constexpr float kSettle = 0.15f;

// The gap between the two thresholds keeps him from flickering between states: at a speed of 6 he
// runs on if he was running, and stands still if he was standing.
constexpr float kStartsRunning = 8;
constexpr float kStopsRunning = 5;
constexpr float kVolleyHeight = 0.35f;
constexpr float kOverheadHeight = 1;
constexpr float kHotBall = 6;
constexpr float kSidewaysDive = 20;
/// The share of a dive in which its side may still change, as "angle" is smoothed and comes late.
constexpr float kDiveLaunch = 0.2f;

// Lives only while `TeachRepertoire` runs, whereas the clips and callbacks it makes play later.
// Their lambdas must therefore not capture `this`, but the footballer's own members or copies.
class Teacher {
public:
    Teacher(Footballer& footballer, const Rig& rig)
        : footballer(footballer), animator(*footballer.animator), layer(animator.Layer()), rig(rig) {}

    void Running() {
        // `iskeeper` is read at each evaluation, so a change of role shows without teaching him
        // again.
        layer.AddState("Idle", rig.Loop(kIdleTime, [custom = footballer.customizer](float seconds) {
            return Idle(seconds / kIdleTime, custom->iskeeper);
        }));
        layer.AddBlend("Run", "speed",
                       {{10, Stride(0.56f, 0.15f, 1)}, {75, Stride(0.46f, 0.8f, 0)}, {100, Stride(0.37f, 1, 0)}});
    }

    void Kicks() {
        layer.AddState("WindUp", rig.Once(kLongestWindUp, Through({{0, kWindUp}})));
        Begin("WindUp", {Condition::Trigger("InitShoot")}, kSettle);
        End("WindUp");
        // The order matters. With a "Height" of 0.6 and a "HotValue" of 8, the overhead kick
        // fails, the volley fits and the spinning kick is not reached. `Kick` fits whatever the
        // values are, so nothing after it would be.
        Strike("OverheadKick", OverheadKick(), {Condition::Above("Height", kOverheadHeight)});
        Strike("Volley", Volley(), {Condition::Above("Height", kVolleyHeight)});
        Strike("SpinningKick", SpinningKick(), {Condition::Above("HotValue", kHotBall)});
        Strike("Kick", Kick(), {});
    }

    void Tackles() {
        // Raised at 0.45 s and again on leaving the state, so that a slide cut short still ends
        // its trail. After a full slide it has been raised twice.
        const Callback<> endTrail = Raise(footballer.SlideFXDeactivate);
        Act("Slide",
            rig.Once(kSlideTime, Slide()).At(0, Raise(footballer.SlideFXActivate)).At(kSlideTrailEnd, endTrail))
            .onExit = endTrail;
        Act("Fall", rig.Once(kFallTime, Fall())
                        .At(0, Raise(footballer.TripContrast))
                        .At(kFallImpact, Raise(footballer.FallContrast)));

        // Two rounds in 1.5 s, the phase running on from 1 to 2 in the second.
        const Clip dizzy = rig.Once(2 * kDizzyTime, [](float seconds) { return Dizzy(seconds / kDizzyTime); });
        Act("Stun", Clip(dizzy).At(0, Raise(footballer.TripContrast)).At(0, ShowStars(true))).onExit = ShowStars(false);
    }

    void Dives() {
        const Motion right = DiveRight();
        const Motion left = [right](float seconds) { return Mirrored(right(seconds)); };
        // Until the dive is committed, "angle" blends the three clips, which share one length and
        // so stay in step.
        layer.AddBlend("Dive", "angle",
                       {{-kSidewaysDive, rig.Once(kDiveTime, left)},
                        {0, rig.Once(kDiveTime, DiveHigh())},
                        {kSidewaysDive, rig.Once(kDiveTime, right)}});
        Begin("Dive", {Condition::Trigger("Dive")});
        // The side is settled at half the full angle: -14 gives the left dive, 6 fits neither side
        // and falls through to the high one. That last, unconditional entry also makes sure that
        // "Dive" is left.
        Commit("DiveLeft", left, {Condition::Below("angle", -kSidewaysDive / 2)});
        Commit("DiveRight", right, {Condition::Above("angle", kSidewaysDive / 2)});
        Commit("DiveHigh", DiveHigh(), {});
    }

    void Moods(bool lasting) {
        layer.AddState("Victory", rig.Loop(kVictoryTime, Victory()));
        layer.AddState("Sulk", rig.Loop(kSulkTime, [](float seconds) { return Sulk(seconds / kSulkTime); }));
        Begin("Victory", {Condition::Trigger("victory")}, kSettle);
        for (const char* trigger : {"defeatAndDraw", "defeat"})
            Begin("Sulk", {Condition::Trigger(trigger)}, 2 * kSettle);
        // Without the two ends, the loops have no way out of their own to "Run" or "Idle".
        if (lasting) return;
        End("Victory");
        End("Sulk");
    }

    void Shows() {
        Act("PowerUp", rig.Once(kCheerTime, PowerUp()));
        for (int kind = 0; kind < kCheers; ++kind)
            Variant("Cheers", "TypeCheer", kind, rig.Once(kCheerTime, Cheer(kind)));
        // The position in `SuperShots()` becomes the "SuperType", so reordering that list changes
        // which shot a number plays.
        for (int kind = 0; const SuperShot& shot : SuperShots()) {
            Variant("SuperShot", "SuperType", kind++, rig.Once(shot.duration, shot.body));
        }
    }

    /// These come last, so that they never hold up an action.
    void StartingAndStopping() {
        layer.AddTransition({.from = "Idle", .to = "Run", .when = {Condition::Above("speed", kStartsRunning)}});
        layer.AddTransition(
            {.from = "Run", .to = "Idle", .when = {Condition::Below("speed", kStopsRunning)}, .fade = kSettle});
    }

private:
    // The heading comes from "angle" at each evaluation, so he can turn in mid-stride. The two
    // steps fall half a round apart: at a duration of 0.46 s, at about 0.16 s and 0.39 s.
    Clip Stride(float duration, float effort, int isForward) const {
        const Callback<> step{&footballer, [&steps = footballer.FootstepPlay, isForward] { steps(isForward); }};
        const Motion motion = [&animator = animator, duration, effort](float seconds) {
            return Run(seconds / duration, effort, animator.GetFloat("angle"));
        };
        return rig.Loop(duration, motion).At(0.35f * duration, step).At(0.85f * duration, step);
    }

    // Holds the event by reference, so listeners added after the setup are heard too. The event
    // must live as long as the clip.
    Callback<> Raise(Event<>& event) const {
        return {&footballer, [&event] { event(); }};
    }

    Callback<> ShowStars(bool shown) const {
        return {&footballer, [stars = footballer.dizzyStars, shown] { stars->SetActive(shown); }};
    }

    // Names no state to start from, so the action is not tied to a particular one.
    void Begin(const std::string& state, std::vector<Condition> when, float fade = kSnap) {
        layer.AddTransition({.to = state, .when = std::move(when), .fade = fade});
    }

    void End(const std::string& state) {
        // Running has to be tried first, as the way to "Idle" has no condition. The 1 is the share
        // of the clip that must have played.
        layer.AddTransition({state, "Run", {Condition::Above("speed", kStartsRunning)}, 1, kSettle});
        layer.AddTransition({state, "Idle", {}, 1, kSettle});
    }

    /// A state that the trigger of its name starts.
    AnimatorState& Act(const std::string& name, Clip clip) {
        AnimatorState& state = layer.AddState(name, std::move(clip));
        Begin(name, {Condition::Trigger(name)});
        End(name);
        return state;
    }

    void Variant(const std::string& trigger, const std::string& parameter, int kind, Clip clip) {
        const std::string name = trigger + std::to_string(kind);
        layer.AddState(name, std::move(clip));
        Begin(name, {Condition::Trigger(trigger), Condition::Is(parameter, kind)});
        End(name);
    }

    void Strike(const std::string& name, Motion motion, const std::vector<Condition>& conditions) {
        layer.AddState(name, rig.Once(kKickTime, std::move(motion)));
        for (const char* trigger : {"Shoot", "ReleaseShoot"}) {
            // A fresh copy for each trigger, or the second transition would demand both triggers
            // at once.
            std::vector<Condition> when = conditions;
            when.push_back(Condition::Trigger(trigger));
            Begin(name, when);
        }
        End(name);
    }

    void Commit(const std::string& name, const Motion& dive, std::vector<Condition> when) {
        // The first 0.22 s were already flown in the blend, so the committed clip starts there and
        // lasts the remaining 0.88 s. Starting at 0 would throw him back to the take-off.
        constexpr float kFlown = kDiveLaunch * kDiveTime;
        layer.AddState(name, rig.Once(kDiveTime - kFlown, [dive](float seconds) { return dive(kFlown + seconds); }));
        layer.AddTransition({"Dive", name, std::move(when), kDiveLaunch, kSnap});
        End(name);
    }

    Footballer& footballer;
    // Must stay declared before `layer`, which is initialised from it.
    Animator& animator;
    AnimatorLayer& layer;
    const Rig& rig;
};

}  // namespace

void TeachRepertoire(Footballer& footballer, const Rig& rig, bool keepsMood) {
    Teacher teacher(footballer, rig);
    teacher.Running();
    teacher.Kicks();
    teacher.Tackles();
    teacher.Dives();
    teacher.Moods(keepsMood);
    teacher.Shows();
    teacher.StartingAndStopping();

    // A second layer for the arms alone. At a weight of 0 it has no effect until the weight is
    // raised.
    AnimatorLayer& arms = footballer.animator->Layer(1);
    arms.AddState("HoldBall", rig.ArmsOnly(HoldBall()));
    arms.weight = 0;
}

}  // namespace vandoria::figure
