/*
 * Advances each top-level track by the frame's time, and a sequence passes its position on to its
 * parts. Seek turns the time since the start into a cycle and a time within it, and Show applies
 * that state. Finished, killed and orphaned tracks leave the list after the pass.
 */
#include "platform/engine/time/TweenPlayer.h"

#include <algorithm>
#include <limits>

namespace vandoria {

float TweenTrack::Length() const {
    if (loops == Tween::kForever) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

void TweenTrack::Seek(float time) {
    elapsed = time;
    if (!IsPlaying() || time < delay) return;
    // Emptied before the call, so it runs once, and later loops reuse the same starting value.
    if (begin) std::exchange(begin, {})();

    const bool over = time >= Length() || duration <= 0;
    // With delay 1, duration 2 and 3 loops, time 6 falls in cycle 2, one second in. Skipped cycles
    // are still shown at their end, so their parts complete.
    const int dueCycle = over ? std::max(loops, 1) - 1 : static_cast<int>((time - delay) / duration);
    for (; cycle < dueCycle && IsPlaying(); ++cycle) {
        Show(duration);
        RewindParts();
    }
    Show(over ? duration : time - delay - duration * static_cast<float>(cycle));

    if (!over || !IsPlaying()) return;
    finished = true;
    Callback<>{onComplete}();
}

void TweenTrack::Show(float cycleTime) {
    const bool atEnd = cycleTime >= duration;
    const float progress = atEnd ? 1 : cycleTime / duration;
    const bool backward = loop == Loop::Yoyo && cycle % 2 == 1;
    if (apply && IsPlaying()) apply(Eased(ease, backward ? 1 - progress : progress));

    for (size_t i = 0; i < parts.size() && IsPlaying(); ++i) {
        // Copied, since a callback may add parts while this one plays.
        const auto [start, track] = parts[i];
        // A part that is not due yet gets a negative time, which Seek ignores.
        track->Seek(atEnd ? track->Length() : cycleTime - start);
    }
}

void TweenTrack::RewindParts() {
    for (const Part& part : parts) {
        part.track->finished = false;
        part.track->cycle = 0;
        part.track->RewindParts();
    }
}

std::shared_ptr<TweenTrack> TweenPlayer::Add(Lifetime target, float duration) {
    const auto track = tracks.emplace_back(std::make_shared<TweenTrack>());
    track->target = std::move(target);
    track->duration = std::max(duration, 0.0f);
    return track;
}

void TweenPlayer::Kill(const Lifetime& target) {
    for (const auto& track : tracks) track->killed |= track->target == target;
}

void TweenPlayer::Advance(float seconds) {
    // Tweens added during the pass wait for the next one.
    for (size_t i = 0, count = tracks.size(); i < count; ++i) {
        TweenTrack& track = *tracks[i];
        try {
            if (!track.nested) track.Seek(track.elapsed + seconds);
        } catch (...) {
            ReportException("a tween");
            track.killed = true;
        }
    }
    std::erase_if(tracks, [](const auto& track) { return track->nested || !track->IsPlaying(); });
}

}  // namespace vandoria
