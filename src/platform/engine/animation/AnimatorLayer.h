#pragma once

#include <deque>
#include <map>
#include <set>

#include "platform/engine/animation/AnimatorState.h"

namespace vandoria {

/// What the game tells an animator. One that was never set reads as 0.
struct AnimatorParameters {
    std::map<std::string, float> values;
    std::set<std::string> triggers;

    float Value(const std::string& name) const;
    bool Meet(const Condition& condition) const;
};

/// One state machine of an animator. It starts in the state that was added first.
class AnimatorLayer {
public:
    /// How much of it shows over the layers below.
    float weight = 1;

    AnimatorState& AddState(std::string name, Clip clip);
    AnimatorState& AddBlend(std::string name, std::string parameter, std::vector<BlendPoint> clips);
    /// Throws when it names a state that has not been added.
    void AddTransition(Transition transition);

    /// Jumps to a state; `progress` 1 is the end of its clip. Throws when there is no such state.
    void Play(const std::string& state, float progress = 0);
    /// Empty while it has no states.
    std::string CurrentState() const;
    /// How many times the current state has played.
    float Progress() const { return progress; }

private:
    friend class Animator;

    /// Two neighbouring clips of a state, and the share of the second.
    struct Mix {
        const Clip& first;
        const Clip& second;
        float share;
    };

    size_t IndexOf(const std::string& state) const;
    void Enter(size_t state, float fadeSeconds);
    bool CanTake(const Transition& transition, const AnimatorParameters& parameters) const;
    void TakeTransition(AnimatorParameters& parameters);
    Mix CurrentMix(const AnimatorParameters& parameters) const;
    void Advance(float seconds, AnimatorParameters& parameters);
    Pose Sample(const Clip& clip, Pose pose) const;
    void Apply(Pose& pose, const AnimatorParameters& parameters, const std::vector<bool>& isAngle);

    std::deque<AnimatorState> states;
    std::vector<Transition> transitions;
    size_t current = 0;
    float progress = 0;
    /// Callbacks wait here until the pose is complete, as they may change the animator.
    std::vector<Callback<>> due;

    Pose shown;
    Pose fadingFrom;
    float fadeLength = 0;
    float fadeLeft = 0;
};

}  // namespace vandoria
