/*
 * Runs one state machine and lays its pose over the one it is handed. Advance takes at most one
 * transition, moves `progress` and queues cue callbacks; Apply then samples the clips at that
 * progress and blends. `progress` counts plays of the state and not seconds, which keeps blended
 * clips of different lengths in step. `shown` remembers the last sampled pose, and Enter copies it
 * as the start of a cross-fade. Callbacks are only collected in `due` here, never run.
 */
#include "platform/engine/animation/AnimatorLayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vandoria {
namespace {

// Stands in for a duration near 0 wherever one is divided by, and is also the margin that keeps a
// cue just short of its clip's end.
constexpr float kShortestClip = 1e-4f;

/// Angles go the shorter way round, so that a finished somersault is not unwound.
void Blend(Pose& pose, const Pose& other, float share, const std::vector<bool>& isAngle) {
    // A full share is copied, as the angle rule would lose whole turns: 720 over 0 leaves a
    // remainder of 0 and the pose would stay at 0. An empty pose, such as that of a layer never
    // yet shown, blends nothing.
    if (share >= 1 && !other.values.empty()) pose = other;
    for (size_t i = 0; i < std::min(pose.values.size(), other.values.size()); ++i) {
        const float gap = other.values[i] - pose.values[i];
        // Half way from 350 to 10 the gap of -340 becomes 20, which gives 360 and not 180.
        pose.values[i] += (isAngle[i] ? std::remainder(gap, 360.0f) : gap) * share;
    }
}

bool NamesTrigger(const Transition& transition) {
    return std::ranges::count(transition.when, Condition::Test::Triggered, &Condition::test) > 0;
}

bool Passes(const Clip& clip, float time, float fromProgress, float toProgress) {
    float at = time / std::max(clip.duration, kShortestClip);
    // Moves a looping cue to its first turn at or after `fromProgress`. A cue at a quarter of the
    // clip, in a step from 1.9 to 2.3, rises by 2 to 2.25 and passes. It passes once even when a
    // long step covers several loops.
    if (clip.loops) at += std::ceil(fromProgress - at);
    return fromProgress <= at && at < toProgress;
}

}  // namespace

float AnimatorParameters::Value(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

bool AnimatorParameters::Meet(const Condition& condition) const {
    switch (condition.test) {
        case Condition::Test::Triggered: return triggers.contains(condition.parameter);
        case Condition::Test::Equal: return Value(condition.parameter) == condition.value;
        case Condition::Test::Above: return Value(condition.parameter) > condition.value;
        case Condition::Test::Below: return Value(condition.parameter) < condition.value;
    }
    return false;
}

AnimatorState& AnimatorLayer::AddState(std::string name, Clip clip) {
    return AddBlend(std::move(name), "", {{0, std::move(clip)}});
}

AnimatorState& AnimatorLayer::AddBlend(std::string name, std::string parameter, std::vector<BlendPoint> clips) {
    if (clips.empty()) throw std::invalid_argument("the animator state " + name + " has no clip");
    return states.emplace_back(AnimatorState{std::move(name), std::move(clips), std::move(parameter)});
}

void AnimatorLayer::AddTransition(Transition transition) {
    // Looking the names up serves only to throw on an unknown one, before anything is stored.
    if (!transition.from.empty()) IndexOf(transition.from);
    IndexOf(transition.to);
    transitions.push_back(std::move(transition));
}

void AnimatorLayer::Play(const std::string& state, float startProgress) {
    Enter(IndexOf(state), 0);
    // Has to follow Enter, which sets progress to 0.
    progress = startProgress;
}

std::string AnimatorLayer::CurrentState() const {
    return states.empty() ? "" : states[current].name;
}

size_t AnimatorLayer::IndexOf(const std::string& state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    if (found == states.end()) throw std::invalid_argument("the animator has no state " + state);
    return found - states.begin();
}

void AnimatorLayer::Enter(size_t state, float fadeSeconds) {
    if (states.empty()) return;
    // Queued before `current` changes, or the new state's callback would be taken for the old
    // one's.
    due.push_back(states[current].onExit);
    current = state;
    progress = 0;
    // In the middle of a fade `shown` is already a mixture, so an interrupted fade goes on from
    // there without a jump.
    fadingFrom = shown;
    fadeLeft = fadeLength = fadeSeconds;
}

bool AnimatorLayer::CanTake(const Transition& transition, const AnimatorParameters& parameters) const {
    const std::string& here = states[current].name;
    const bool leavesHere =
        transition.from.empty() ? transition.to != here || NamesTrigger(transition) : transition.from == here;
    return leavesHere && progress >= transition.exitTime &&
           std::ranges::all_of(transition.when, [&](const Condition& test) { return parameters.Meet(test); });
}

void AnimatorLayer::TakeTransition(AnimatorParameters& parameters) {
    for (const Transition& transition : transitions) {
        if (!CanTake(transition, parameters)) continue;
        for (const Condition& condition : transition.when) parameters.triggers.erase(condition.parameter);
        return Enter(IndexOf(transition.to), transition.fade);
    }
}

AnimatorLayer::Mix AnimatorLayer::CurrentMix(const AnimatorParameters& parameters) const {
    const std::vector<BlendPoint>& clips = states[current].clips;
    const float value = parameters.Value(states[current].blendParameter);
    // Finds the first point above the value. With thresholds 0, 2 and 6, a value of 3 lies between
    // 2 and 6 and gives a share of 0.25. Values outside the range hold the end clip, so a state of
    // one clip has share 0 at any value. The upper threshold is strictly greater than the lower
    // here, so the division is never by 0.
    const auto above = std::ranges::upper_bound(clips, value, {}, &BlendPoint::threshold);
    if (above == clips.begin()) return {above->clip, above->clip, 0};
    const auto below = above - 1;
    if (above == clips.end()) return {below->clip, below->clip, 0};
    return {below->clip, above->clip, (value - below->threshold) / (above->threshold - below->threshold)};
}

void AnimatorLayer::Advance(float seconds, AnimatorParameters& parameters) {
    if (states.empty()) return;
    // Comes first, so that this step's seconds already count towards the new state and its fade.
    TakeTransition(parameters);
    fadeLeft -= seconds;

    const Mix mix = CurrentMix(parameters);
    const float before = progress;
    // Clips of 1 and 2 seconds at an equal share make a cycle of 1.5 seconds, so 0.3 seconds add
    // 0.2.
    progress += seconds / std::max(Lerp(mix.first.duration, mix.second.duration, mix.share), kShortestClip);
    const Clip& nearer = mix.share < 0.5f ? mix.first : mix.second;
    for (const Clip::Cue& cue : nearer.cues) {
        // An exit at the very end must not rob a cue at the very end of its turn.
        const float time = std::min(cue.time, nearer.duration * (1 - kShortestClip));
        if (Passes(nearer, time, before, progress)) due.push_back(cue.callback);
    }
}

Pose AnimatorLayer::Sample(const Clip& clip, Pose pose) const {
    // A loop keeps only the fraction, so progress 2.25 reads a quarter of the way in; other clips
    // hold their end.
    const float seconds = clip.duration * (clip.loops ? progress - std::floor(progress) : Clamp01(progress));
    for (const Clip::Track& track : clip.tracks) track(seconds, pose);
    return pose;
}

void AnimatorLayer::Apply(Pose& pose, const AnimatorParameters& parameters, const std::vector<bool>& isAngle) {
    if (states.empty() || weight <= 0) return;
    const Mix mix = CurrentMix(parameters);
    // Both clips start from the pose of the layers below, so a channel that neither writes passes
    // through unchanged.
    shown = Sample(mix.first, pose);
    if (mix.share > 0) Blend(shown, Sample(mix.second, pose), mix.share, isAngle);
    // The old pose's share falls from 1 to 0 as the fade runs out. A fade of 0 seconds never gets
    // here, so it is not divided by.
    if (fadeLeft > 0) Blend(shown, fadingFrom, Eased(Ease::InOutSine, fadeLeft / fadeLength), isAngle);
    Blend(pose, shown, weight, isAngle);
}

}  // namespace vandoria
