/*
 * Builds tweens and sequences on tracks that TweenPlayer holds and advances. A handle shares its
 * track, so the setters change the track directly and a kill only marks it. A sequence is itself a
 * tween: it takes over the tracks added to it and plays them by its own clock.
 */
#include "platform/engine/time/Tween.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/time/TweenPlayer.h"

namespace vandoria {
namespace {

// A target that lives until the program ends, for tweens that belong to no object.
const Owner& Timekeeper() {
    static const Owner keeper;
    return keeper;
}

}  // namespace

Tween::Tween(const Owner& target, float duration, std::function<void(float)> apply, std::function<void()> begin)
    : track(Service<TweenPlayer>().Add(target.Life(), duration)) {
    track->apply = std::move(apply);
    track->begin = std::move(begin);
}

Tween& Tween::SetEase(Ease ease) {
    if (track) track->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (track) track->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop kind) {
    // A negative count means for ever and zero counts as one.
    if (track) std::tie(track->loops, track->loop) = std::pair(count < 0 ? kForever : std::max(count, 1), kind);
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    if (track) track->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (track) track->killed = true;
}

void Tween::Complete() {
    // The copy keeps the track alive even if a callback run by Seek drops this handle.
    if (const auto held = track; held && held->loops != kForever) {
        held->Seek(held->Length());
    } else {
        Kill();
    }
}

bool Tween::IsPlaying() const {
    return track && track->IsPlaying();
}

float Tween::Remaining() const {
    // Infinite for a tween that loops for ever.
    return IsPlaying() ? track->Length() - track->elapsed : 0;
}

Until Tween::operator co_await() const {
    // The condition holds its own handle, so the awaited one may be a temporary.
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

Sequence::Sequence(const Owner& target) : Tween(target, 0, {}) {}

Sequence& Sequence::Append(const Tween& tween) {
    lastStart = track->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(lastStart, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (!tween.track) return *this;
    // From here on the player leaves the track alone, and the sequence seeks it.
    tween.track->nested = true;
    track->parts.push_back({time, tween.track});
    // A part of 2 seconds at 0 and one of 3 seconds at 1 make a duration of 4.
    track->duration = std::max(track->duration, time + tween.track->Length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart = track->duration;
    track->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<> callback) {
    // A tween of no length, whose completion is the callback.
    return Append(After(0, std::move(callback)));
}

Tween After(float seconds, Callback<> callback) {
    return Tween(Timekeeper(), seconds, {}).OnComplete(std::move(callback));
}

Tween Move(SceneObject& object, Vec3 position, float duration) {
    return TweenTo(object, object.localPosition, position, duration);
}

Tween Scale(SceneObject& object, Vec3 scale, float duration) {
    return TweenTo(object, object.localScale, scale, duration);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Shared by both lambdas: begin fills it in after the delay, and the swing reads it in every
    // frame.
    const auto start = std::make_shared<Vec3>();
    const auto swing = [=, &object](float t) {
        object.localScale = *start + punch * PunchCurve(t, duration, vibrato, elasticity);
    };
    return Tween(object, duration, swing, [=, &object] { *start = object.localScale; }).SetEase(Ease::Linear);
}

float PunchCurve(float t, float duration, int vibrato, float elasticity) {
    // At least one half wave: vibrato 10 over 0.25 seconds gives 2.5, rounded down to 2.
    const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * duration));
    const float offset = std::sin(t * swings * kPi) * (1 - t);
    return offset < 0 ? offset * elasticity : offset;
}

void KillTweens(const Owner& target) {
    Service<TweenPlayer>().Kill(target.Life());
}

}  // namespace vandoria
