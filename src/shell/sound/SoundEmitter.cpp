/*
 * Holds on to the sound played last and moves it with the object. Playing again replaces that
 * handle, so `Stop` and `SetParameter` no longer reach the earlier sound.
 */
#include "shell/sound/SoundEmitter.h"

#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

void SoundEmitter::Play() {
    instance = Service<audio::Mixer>().PlayOneShot(eventPath, Object().Position());
}

void SoundEmitter::Stop() {
    instance.Stop();
}

bool SoundEmitter::IsPlaying() const {
    return instance.State() != audio::PlaybackState::Stopped;
}

void SoundEmitter::SetParameter(std::string_view name, float value) {
    instance.SetParameter(name, value);
}

void SoundEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void SoundEmitter::LateUpdate() {
    if (instance.IsValid()) instance.SetPosition(Object().Position());
}

void SoundEmitter::OnDisable() {
    // Without `playOnEnable`, a sound that a caller started is not stopped by disabling.
    if (playOnEnable) Stop();
}

}  // namespace vandoria
