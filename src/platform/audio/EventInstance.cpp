/*
 * Forwards each call on a handle to its voice through `IfValid`, which holds the voice's mutex for
 * the length of the action. A handle whose voice is gone or spent does nothing and reports
 * `Stopped`.
 */
#include "platform/audio/EventInstance.h"

#include "platform/audio/Voice.h"

namespace vandoria::audio {

template <class Action>
void EventInstance::IfValid(Action action) const {
    const std::shared_ptr<Voice> held = voice.lock();
    if (!held) return;
    const std::scoped_lock lock(held->Mutex());
    // A spent voice can linger in the mixer until the next `CreateInstance`, so a live pointer
    // alone does not make the handle valid.
    if (!held->IsSpent()) action(*held);
}

bool EventInstance::IsValid() const {
    bool valid = false;
    IfValid([&](Voice&) { valid = true; });
    return valid;
}

PlaybackState EventInstance::State() const {
    PlaybackState state = PlaybackState::Stopped;
    IfValid([&](Voice& held) { state = held.State(); });
    return state;
}

void EventInstance::Start() const {
    IfValid([](Voice& held) { held.Start(); });
}

void EventInstance::Stop(StopMode mode) const {
    IfValid([&](Voice& held) { held.Stop(mode); });
}

void EventInstance::Release() const {
    IfValid([](Voice& held) { held.Release(); });
}

void EventInstance::SetParameter(std::string_view name, float value) const {
    IfValid([&](Voice& held) { held.SetParameter(name, value); });
}

void EventInstance::SetPosition(glm::vec3 position) const {
    IfValid([&](Voice& held) { held.SetPosition(position); });
}

}  // namespace vandoria::audio
