/*
 * Plays one event by running a playhead for each track and scaling their sum by a panned volume
 * and a fade. `Start` makes a silent voice `Starting`, and the first block mixed or skipped makes
 * it `Playing`. `Stop` turns the fade downwards, and `UpdateState` ends the voice when the fade
 * reaches 0 or every track has ended. The stage's mutex must be held, since handles and the mixing
 * thread share this state.
 */
#include "platform/audio/Voice.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace vandoria::audio {
namespace {

/// Even a sound at one ear is heard in the other.
constexpr float kWidestPan = 0.7f;

// The change per frame: a fade of 0.1 s moves by 1/4800. Without a fade the step is still limited,
// which avoids a click.
float StepFor(float fadeSeconds) {
    return fadeSeconds > 0 ? 1 / (fadeSeconds * kSampleRate) : kVolumeStep;
}

}  // namespace

Voice::Voice(Stage& stage, Sound& sound)
    : stage(stage), sound(sound), playheads(sound.event.tracks.begin(), sound.event.tracks.end()) {}

void Voice::Start() {
    const SoundEvent& event = sound.event;
    const float speed = 1 + stage.random.Range(-event.pitchSpread, event.pitchSpread);
    for (Playhead& playhead : playheads) playhead.Restart(speed);

    // A voice restarted while it sounds goes on from its present fade, so that the level does not
    // jump.
    if (state == PlaybackState::Stopped) fade = event.fadeInSeconds > 0 ? 0 : 1;
    fadeStep = StepFor(event.fadeInSeconds);
    state = IsSounding() ? PlaybackState::Playing : PlaybackState::Starting;
    startOrder = ++stage.starts;
    sound.wanted = true;
    // Comes after `state` and `startOrder` are set, so that this voice is counted, and as the
    // newest.
    StopOldestBeyondLimit();
}

void Voice::StopOldestBeyondLimit() {
    Voice* oldest = this;
    int running = 0;
    for (const auto& other : stage.voices) {
        if (&other->sound != &sound || !other->IsRunning()) continue;
        ++running;
        if (other->startOrder < oldest->startOrder) oldest = other.get();
    }
    if (running > sound.event.maxInstances) oldest->Stop(StopMode::AllowFadeOut);
}

void Voice::Stop(StopMode mode) {
    state = IsSounding() ? PlaybackState::Stopping : PlaybackState::Stopped;
    // The steeper step wins, so a second stop can hasten a fade but not slow it.
    fadeStep = std::min(fadeStep, -StepFor(mode == StopMode::AllowFadeOut ? sound.event.fadeOutSeconds : 0));
}

void Voice::SetParameter(std::string_view name, float value) {
    for (Playhead& playhead : playheads) playhead.SetParameter(name, value);
}

void Voice::Mix(std::span<StereoFrame> block) {
    if (state == PlaybackState::Stopped) return;
    if (!sound.loaded) {
        // A voice can be past `Starting` without clips when `Advance` has skipped it before; it
        // then keeps time in silence.
        if (state != PlaybackState::Starting) Skip(block.size());
        return;
    }

    const StereoFrame target = TargetGain();
    if (state == PlaybackState::Starting) gain = target;
    for (StereoFrame& frame : block) {
        gain = {MoveTowards(gain.left, target.left, kVolumeStep), MoveTowards(gain.right, target.right, kVolumeStep)};
        Fade(1);
        frame += NextFrame() * gain * fade;
    }
    UpdateState();
}

void Voice::Skip(size_t frames) {
    if (state == PlaybackState::Stopped) return;
    for (Playhead& playhead : playheads) playhead.Skip(frames);
    Fade(frames);
    UpdateState();
}

StereoFrame Voice::TargetGain() const {
    float volume = sound.event.volume;
    for (const float* factor : sound.volumes) volume *= *factor;
    if (!sound.event.positional) return {volume, volume};

    const glm::vec3 offset = position - stage.listenerPosition;
    // A divisor of at least 1 avoids dividing by 0 at the listener's place and draws near sounds
    // to the centre. A sound 2 units to the right gives 1, hence a pan of 0.7 and gains of 0.3 and
    // 1 before the volume.
    const float side = glm::dot(offset, stage.listenerRight) / std::max(glm::length(offset), 1.0f);
    return Pan(std::isfinite(side) ? side * kWidestPan : 0) * volume;
}

StereoFrame Voice::NextFrame() {
    StereoFrame sum;
    for (size_t i = 0; i < playheads.size(); ++i) sum += playheads[i].Next(sound.clips[i]);
    return sum;
}

void Voice::Fade(size_t frames) {
    fade = std::clamp(fade + fadeStep * static_cast<float>(frames), 0.0f, 1.0f);
}

void Voice::UpdateState() {
    if (state == PlaybackState::Starting) state = PlaybackState::Playing;
    const bool fadedOut = state == PlaybackState::Stopping && fade == 0;
    if (fadedOut || std::ranges::all_of(playheads, &Playhead::HasEnded)) {
        state = PlaybackState::Stopped;
        // Otherwise the next `Restart` would carry the old last frame into its residue.
        for (Playhead& playhead : playheads) playhead.Hush();
    }
}

}  // namespace vandoria::audio
