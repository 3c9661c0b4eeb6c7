#pragma once

#include <string>

#include "platform/engine/animation/Clip.h"

namespace vandoria {

/// A clip that plays alone when the blend's parameter is at `threshold`.
struct BlendPoint {
    float threshold;
    Clip clip;
};

struct AnimatorState {
    std::string name;
    /// By rising threshold. The two round the parameter's value play in step, and the nearer one gives the cues.
    std::vector<BlendPoint> clips;
    std::string blendParameter;
    /// Called however the state is left, so it can undo what a cue began.
    Callback<> onExit;
};

/// A test of one of the animator's parameters.
struct Condition {
    enum class Test { Triggered, Equal, Above, Below };

    std::string parameter;
    Test test;
    float value = 0;

    static Condition Trigger(std::string name) { return {std::move(name), Test::Triggered}; }
    /// For an int or a bool.
    static Condition Is(std::string name, int value) { return {std::move(name), Test::Equal, 1.0f * value}; }
    static Condition Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
    static Condition Below(std::string name, float value) { return {std::move(name), Test::Below, value}; }
};

/// The first transition whose conditions all hold is taken, and uses up the triggers that it names.
struct Transition {
    /// Empty for any state. Such a transition restarts its own target only if it names a trigger.
    std::string from;
    std::string to;
    std::vector<Condition> when;
    /// How many times `from` must have played first: 1 is its end.
    float exitTime = 0;
    /// Seconds of cross-fade.
    float fade = 0.1f;
};

}  // namespace vandoria
