#pragma once

#include "platform/base/Callback.h"
#include "platform/engine/Maths.h"
#include "platform/engine/time/Ease.h"
#include "platform/engine/time/Task.h"

namespace vandoria {

class SceneObject;
struct TweenTrack;

enum class Loop { Restart, Yoyo };

/// Names a running change of a value over time. It plays whether or not the handle is kept, goes on while its target is
/// inactive, and dies with it. The default handle names none, and every call on it does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// `begin` runs when the delay is over, and `apply` then gets the eased progress in every frame.
    Tween(const Owner& target, float duration, std::function<void(float)> apply, std::function<void()> begin = {});

    /// `OutQuad` unless set.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, Loop kind = Loop::Restart);
    /// Replaces any earlier one. It does not run for a tween that is killed.
    Tween& OnComplete(Callback<> callback);

    /// Stops it where it is.
    void Kill();
    /// Jumps to the end; one that loops for ever is killed.
    void Complete();

    /// Also during its delay.
    bool IsPlaying() const;
    /// Seconds until it ends.
    float Remaining() const;

    /// Waits until it has ended, one way or the other.
    Until operator co_await() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenTrack> track;
};

/// Tweens on one time line. Set a tween up fully before adding it. A looping sequence restarts.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& target);

    /// After everything added so far.
    Sequence& Append(const Tween& tween);
    /// Along with the one appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<> callback);

private:
    float lastStart = 0;
};

/// Moves a property of `target` from the value it has when the tween begins to `end`.
template <class T>
Tween TweenTo(const Owner& target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    const auto start = std::make_shared<T>();
    return Tween(
        target, duration, [=](float t) { set(t == 1 ? end : static_cast<T>(*start + (end - *start) * t)); },
        [=] { *start = get(); });
}

/// The same for a field, which must belong to `target`.
template <class T>
Tween TweenTo(const Owner& target, T& field, std::type_identity_t<T> end, float duration) {
    return TweenTo<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

/// Calls back after a while, also when the callback's owner is inactive by then.
Tween After(float seconds, Callback<> callback);

/// These work on the object's local values.
Tween Move(SceneObject& object, Vec3 position, float duration);
Tween Scale(SceneObject& object, Vec3 scale, float duration);

/// Jolts the scale by `punch` and lets it swing back, `vibrato` times a second. `elasticity` is the share of each swing
/// that goes past the starting scale.
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// The offset of such a swing at `t`, from 0 to 1, as a share of the punch.
float PunchCurve(float t, float duration, int vibrato, float elasticity);

/// Kills every tween of that target.
void KillTweens(const Owner& target);

}  // namespace vandoria
