#pragma once

#include <vector>

#include "platform/engine/time/Tween.h"

namespace vandoria {

/// What a `Tween` names.
struct TweenTrack {
    struct Part {
        float start;
        std::shared_ptr<TweenTrack> track;
    };

    bool IsPlaying() const { return !finished && !killed && target.IsAlive(); }
    /// With its delay and loops.
    float Length() const;
    /// Shows the state at `time`, which only grows until it is rewound.
    void Seek(float time);

    Lifetime target;
    float duration = 0;
    std::function<void(float)> apply;
    std::function<void()> begin;
    std::vector<Part> parts;
    Callback<> onComplete;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int loops = 1;
    float delay = 0;

    float elapsed = 0;
    int cycle = 0;
    bool nested = false;
    bool finished = false;
    bool killed = false;

private:
    void Show(float cycleTime);
    void RewindParts();
};

/// Advances the tweens once a frame. For the engine's own use.
class TweenPlayer {
public:
    std::shared_ptr<TweenTrack> Add(Lifetime target, float duration);
    void Kill(const Lifetime& target);
    void Advance(float seconds);

private:
    std::vector<std::shared_ptr<TweenTrack>> tracks;
};

}  // namespace vandoria
