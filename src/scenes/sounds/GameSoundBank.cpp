/*
 * Builds the bank in one pass: first three buses, each under the same two volume controls, then
 * the events of the six sections, appended in the order of the calls.
 */
#include "scenes/sounds/GameSoundBank.h"

#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Sounds.h"

namespace vandoria {

audio::SoundBank GameSoundBank() {
    using namespace synth;
    audio::SoundBank bank;
    for (const char* bus : {kInterfaceBus, kMatchBus, kMusicBus}) {
        bank.buses.push_back({.path = bus, .controls = {Sounds::kMasterVolume, Sounds::kInGameVolume}});
    }
    AddInterfaceSounds(bank);
    AddRewardSounds(bank);
    AddPitchSounds(bank);
    AddStadiumSounds(bank);
    AddSuperShotSounds(bank);
    AddMusic(bank);
    return bank;
}

}  // namespace vandoria
