/*
 * Builds the super shots on one plan: tones gather for a second, then a shared strike lands with
 * the element's own sound around it. Gather and Strike both take their timing from kStrikeTime,
 * which keeps the variants in step with each other. Strike also adds the reverb, so the recipes
 * call it last, after their other tones are placed. The events are paired with their paths by
 * index and share one length and one peak.
 */
#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/sounds/synth/Instruments.h"

namespace vandoria::synth {
namespace {

// The notes of Comet and the end times given to Crackle are not derived from this value and would
// have to be moved along with it.
constexpr float kStrikeTime = 1;
constexpr double kSeconds = 2.3;
constexpr float kPeak = 0.72f;

/// Makes a tone swell up to the strike.
void Gather(Studio& studio, Tone tone) {
    // Overwrites the length, attack and release of the tone, so callers need not set them. It
    // rises for 0.8 s, holds, and fades in the last 0.06 s, just as the strike begins.
    tone.seconds = kStrikeTime;
    tone.attack = 0.8f * kStrikeTime;
    tone.release = 0.06f;
    studio.Play(0, tone);
}

void Strike(Studio& studio) {
    studio.Play(kStrikeTime, Thump(320, 46, 0.17f));
    studio.Play(kStrikeTime, Puff(1100, 0.06f, 1.5f));
    studio.Reverb(0.5f, 1.3f);
}

// The seconds are the latest start, counted from the beginning of the recipe and not from the
// strike. Fire uses 1.9, so its sparks fly before and after the impact, between 0.6 and 1.6 times
// 2200 Hz.
void Crackle(Studio& studio, float hz, float seconds, int count) {
    for (int i = 0; i < count; ++i) {
        Tone spark = Puff(hz * studio.Between(0.6f, 1.6f), 0.004f, studio.Between(0.2f, 0.7f));
        spark.pan = studio.Between(-0.7f, 0.7f);
        studio.Play(studio.Between(0.1f, seconds), spark);
    }
}

void Fire(Studio& studio) {
    Gather(studio,
           {.wave = Wave::Noise, .gain = 1.2f, .filter = {Pass::Low, {200, 1800}, 1.5f}, .tremolo = {17, 0.3f}});
    Gather(studio, {.wave = Wave::Saw, .hz = {55, 110}, .gain = 0.25f, .filter = {Pass::Low, {250, 1100}}});
    studio.Play(kStrikeTime, Whoosh(1500, 220, 1.1f, 0.04f, 2));
    Crackle(studio, 2200, 1.9f, 55);
    Strike(studio);
}

void Lightning(Studio& studio) {
    Gather(studio, {.wave = Wave::Saw,
                    .hz = {90, 520},
                    .gain = 0.6f,
                    .filter = {Pass::Band, {700, 4200}, 2},
                    .vibrato = {47, 0.12f},
                    .tremolo = {23, 0.7f}});
    studio.Play(kStrikeTime, Puff(4200, 0.09f));
    // The rolling thunder after the crack: noise whose low-pass closes from 700 to 120 Hz while a
    // slow tremolo makes it rumble.
    studio.Play(kStrikeTime, {.wave = Wave::Noise,
                              .seconds = 1.2f,
                              .gain = 3,
                              .decay = 0.4f,
                              .release = 0.4f,
                              .filter = {Pass::Low, {700, 120}},
                              .tremolo = {9, 0.5f}});
    Crackle(studio, 4500, 1.3f, 35);
    Strike(studio);
}

void Whirlwind(Studio& studio) {
    // The side also shapes the sound. The band rises to 2000 Hz on one side and 2800 Hz on the
    // other, and the tremolo depths have opposite signs, so the wind does not sway alike on both.
    for (const float side : {-0.8f, 0.8f}) {
        Gather(studio, {.wave = Wave::Noise,
                        .gain = 1.8f,
                        .filter = {Pass::Band, {300, 2400 + 500 * side}, 7},
                        .tremolo = {7, side},
                        .pan = side});
        studio.Play(kStrikeTime, {.wave = Wave::Noise,
                                  .seconds = 1.1f,
                                  .gain = 1.6f,
                                  .release = 1,
                                  .filter = {Pass::Band, {2800, 400}, 6},
                                  .tremolo = {10, side},
                                  .pan = side});
    }
    Strike(studio);
}

void Comet(Studio& studio) {
    // Twelve steps of 0.075 s: the last note starts at 0.825 s, so the climb is complete just
    // before the strike.
    Score{studio, 0.075}.Melody(Bell, 0.16f, "A4 C5 E5 G5 A5 C6 D6 E6 G6 A6 C7 E7");
    Gather(studio, {.wave = Wave::Noise, .gain = 0.4f, .filter = {Pass::Band, {1200, 7000}, 3}});
    studio.Play(kStrikeTime,
                {.hz = {2600, 420}, .seconds = 0.9f, .gain = 0.2f, .release = 0.6f, .vibrato = {12, 0.02f}});
    Sparkle(studio, kStrikeTime, 0.8f, 14, 0.15f);
    Strike(studio);
}

// Must follow the order of the paths, since the index pairs them. The size comes from the paths,
// so one recipe too many does not compile, but one too few leaves an empty last entry.
constexpr Studio::Recipe kRecipes[std::size(Sounds::kSuperShots)] = {Fire, Lightning, Whirlwind, Comet};

}  // namespace

void AddSuperShotSounds(audio::SoundBank& bank) {
    for (size_t i = 0; i < std::size(kRecipes); ++i) {
        bank.events.push_back(Effect{Sounds::kSuperShots[i], kRecipes[i], kSeconds, kPeak}.On(kMatchBus));
    }
}

}  // namespace vandoria::synth
