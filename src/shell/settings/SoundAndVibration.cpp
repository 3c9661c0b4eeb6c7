/*
 * Keeps the two switches as float preferences and answers a change at once, with the master volume
 * for sound and a short buzz for vibration.
 */
#include "shell/settings/SoundAndVibration.h"

#include "platform/engine/services/Preferences.h"
#include "platform/ui/controls/Slider.h"
#include "shell/core/Vibration.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {
namespace {

void ShowPreference(Slider& slider, const std::string& key) {
    Preferences& preferences = Service<Preferences>();
    // The default is written before the read, so the slider and later readers of the key agree on
    // 1.
    if (!preferences.HasKey(key)) preferences.SetFloat(key, 1);
    slider.SetValue(preferences.GetFloat(key));
}

}  // namespace

void SoundAndVibration::ShowStored() const {
    ShowPreference(*audioOn, kSoundPreference);
    ShowPreference(*vibrationOn, kVibrationPreference);
}

void SoundAndVibration::SoundState(float active) const {
    Service<Preferences>().SetFloat(kSoundPreference, active);
    // The slider works as a switch, not as a volume: 0.3 gives the same loudness as 1, namely
    // `vcaVolume`.
    ApplyMasterVolume(active > 0, vcaVolume);
}

void SoundAndVibration::VibrationState(float active) const {
    Service<Preferences>().SetFloat(kVibrationPreference, active);
    Vibrate(kPopMilliseconds);
}

}  // namespace vandoria
