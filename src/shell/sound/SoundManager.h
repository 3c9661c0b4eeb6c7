#pragma once

#include "platform/audio/EventInstance.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

/// The preference of the player's sound switch: on when above 0, or missing.
inline constexpr char kSoundPreference[] = "soundOn";

/// Sets the master volume to `decibels`, or to next to nothing when sound is off. Returns the linear volume.
float ApplyMasterVolume(bool soundOn, float decibels);

/// Plays the game's effects, and its music one track at a time. An unknown event is silent.
class SoundManager : public VMSingleton<SoundManager> {
public:
    static constexpr PrefabAttribute kPrefab{"Managers/SoundManager"};

    void PlayOneShot(const std::string& eventPath, Vec3 pos = {});
    /// The sound follows the object.
    void PlayOneShotAttached(const std::string& eventPath, SceneObject& gameObject);
    void PlayInstance(const std::string& eventPath, const SceneObject& obj);

    /// The track that is playing plays on.
    void StartBgm(const std::string& eventref);
    void SetParamBGM(const std::string& name, float value);
    void StopBGM();

    std::string menuBgm;
    std::string ingameBGM;
    /// In decibels.
    float vcaVolume = 0;
    audio::EventInstance bgmEventInst;

private:
    struct AttachedSound {
        audio::EventInstance instance;
        Ref<SceneObject> object;
    };

    void OnAwake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    float volume = 1;
    std::string currentBGM;
    std::vector<AttachedSound> attached;
};

}  // namespace vandoria
