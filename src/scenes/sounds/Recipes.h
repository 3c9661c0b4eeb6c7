/*
 * Holds what the sections share: the bus names, the functions that append to a given bank, and
 * Effect, a table row that becomes an event with one track.
 */
#pragma once

#include "platform/audio/SoundEvent.h"
#include "scenes/sounds/synth/Studio.h"

// The sections of the bank.
namespace vandoria::synth {

inline constexpr char kInterfaceBus[] = "bus:/Interface";
inline constexpr char kMatchBus[] = "bus:/Match";
inline constexpr char kMusicBus[] = "bus:/Music";

/// A sound of one track that plays once.
struct Effect {
    const char* path;
    Studio::Recipe recipe;
    double seconds;
    float peak;

    // The bus is an argument and not a field, so that one loop can place a whole table on a bus.
    audio::SoundEvent On(const char* bus) const {
        return {.path = path, .bus = bus, .tracks = {Studio::Record(recipe, seconds, peak)}};
    }
};

void AddInterfaceSounds(audio::SoundBank& bank);
void AddRewardSounds(audio::SoundBank& bank);
void AddPitchSounds(audio::SoundBank& bank);
void AddStadiumSounds(audio::SoundBank& bank);
void AddSuperShotSounds(audio::SoundBank& bank);
void AddMusic(audio::SoundBank& bank);

}  // namespace vandoria::synth
