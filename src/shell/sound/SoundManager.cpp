/*
 * Plays one-shot effects through the mixer and keeps a single music instance, which a new track
 * replaces. Sounds attached to an object go into a list, which each late update prunes and then
 * moves along with the objects. On waking, the stored switch sets the master volume before the
 * menu music starts.
 */
#include "shell/sound/SoundManager.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

constexpr char kMasterVolume[] = "vca:/Mx_master";
constexpr float kOffVolume = 0.0001f;

}  // namespace

float ApplyMasterVolume(bool soundOn, float decibels) {
    audio::Mixer& mixer = Service<audio::Mixer>();
    // Decibels become a linear factor: 0 gives 1, -20 gives 0.1 and 20 gives 10.
    mixer.SetVolume(kMasterVolume, soundOn ? std::pow(10.0f, decibels / 20) : kOffVolume);
    const float volume = mixer.Volume(kMasterVolume);
    Log::Info("Volume:{}", volume);
    return volume;
}

void SoundManager::OnAwake() {
    volume = ApplyMasterVolume(Service<Preferences>().GetFloat(kSoundPreference, 1) > 0, vcaVolume);
    if (!menuBgm.empty()) StartBgm(menuBgm);
}

void SoundManager::LateUpdate() {
    // Pruning comes first, because the loop below reads the position of each object left in the
    // list and must not meet one that is gone.
    std::erase_if(attached, [](const AttachedSound& sound) { return !sound.object || !sound.instance.IsValid(); });
    for (const AttachedSound& sound : attached) sound.instance.SetPosition(sound.object->Position());
}

void SoundManager::OnDestroy() {
    StopBGM();
    VMSingleton::OnDestroy();
}

void SoundManager::PlayOneShot(const std::string& eventPath, Vec3 pos) {
    Service<audio::Mixer>().PlayOneShot(eventPath, pos);
}

void SoundManager::PlayOneShotAttached(const std::string& eventPath, SceneObject& gameObject) {
    attached.push_back({Service<audio::Mixer>().PlayOneShot(eventPath, gameObject.Position()), gameObject});
}

void SoundManager::PlayInstance(const std::string& eventPath, const SceneObject& obj) {
    Service<audio::Mixer>().PlayOneShot(eventPath, obj.Position()).SetParameter("velocity", 1);
}

void SoundManager::StartBgm(const std::string& eventref) {
    if (eventref == currentBGM) return;
    StopBGM();
    bgmEventInst = Service<audio::Mixer>().CreateInstance(eventref);
    bgmEventInst.Start();
    currentBGM = eventref;
}

void SoundManager::SetParamBGM(const std::string& name, float value) {
    bgmEventInst.SetParameter(name, value);
}

void SoundManager::StopBGM() {
    // Skips a second stop while a fade is under way; the instance is released in either case.
    if (bgmEventInst.State() != audio::PlaybackState::Stopping) bgmEventInst.Stop(audio::StopMode::AllowFadeOut);
    bgmEventInst.Release();
}

}  // namespace vandoria
