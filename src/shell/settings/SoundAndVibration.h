#pragma once

#include "platform/base/Ref.h"

namespace vandoria {

class Slider;

/// The player's two switches, for every page that shows them.
struct SoundAndVibration {
    /// Sets the sliders from the preferences; a switch that was never touched is stored as on.
    void ShowStored() const;
    /// Any value above 0 is on.
    void SoundState(float active) const;
    void VibrationState(float active) const;

    Ref<Slider> audioOn;
    Ref<Slider> vibrationOn;
    /// The master volume while sound is on, in decibels.
    float vcaVolume = 0;
};

}  // namespace vandoria
