/*
 * Builds the sounds of coins, boxes, cards and upgrades by layering noise, thumps and short runs
 * of notes. The times in a recipe are chosen together, so that a swell, a chord and the sparkles
 * meet at one moment. The events go to the interface bus, like those of the menus.
 */
#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/sounds/synth/Instruments.h"

namespace vandoria::synth {
namespace {

void Coins(Studio& studio) {
    Score{studio, 0.055}.Melody(Bell, 0.8f, "G6 C7 . A6 D7 . C7 E7");
    Sparkle(studio, 0.1f, 0.45f, 9, 0.4f);
}

void CountUp(Studio& studio) {
    studio.Play(0, Thump(1250, 1570, 0.01f));
}

void BoxShake(Studio& studio) {
    constexpr int kKnocks = 8;
    for (int i = 0; i < kKnocks; ++i) {
        // Grows from 0.5 at the first knock to 0.9375 at the eighth, and drives both loudness and
        // pitch.
        const float force = 0.5f + 0.5f * static_cast<float>(i) / kKnocks;
        // The jitter of at most 12 ms is far below the spacing of 65 ms, so the knocks sound
        // uneven but keep their order.
        const double at = i * 0.065 + studio.Between(0, 0.012f);
        // Odd knocks end higher than even ones, as if the box tipped from side to side. The first
        // ends at 200 * 0.75 = 150 Hz, the last at about 252 Hz.
        studio.Play(at, Thump(420, (i % 2 ? 260 : 200) * (0.5f + force / 2), 0.02f, force));
        studio.Play(at, Puff(studio.Between(900, 1800), 0.014f, force));
    }
}

void BoxBurst(Studio& studio) {
    studio.Play(0, Thump(240, 55, 0.11f));
    studio.Play(0, Puff(1400, 0.07f, 1.2f));
    studio.Play(0, Whoosh(1500, 8000, 0.6f, 0.1f, 0.4f));
    Score{studio, 0.045, 0.05}.Melody(Bell, 0.28f, "C5 G5 C6 E6 G6 - - - - - - -");
    Sparkle(studio, 0.25f, 0.8f, 14, 0.16f);
    studio.Reverb(0.45f, 1.3f);
}

void CardFlip(Studio& studio) {
    studio.Play(0, Whoosh(1200, 4500, 0.11f, 0.7f));
    studio.Play(0.1, Puff(2400, 0.01f, 1.2f));
    studio.Play(0.1, Thump(480, 330, 0.016f, 0.45f));
}

void PowerUp(Studio& studio) {
    // The swell crests at 0.85 * 0.55 s, about 0.47 s, just after the run of eight notes ends at
    // 0.44 s and as the chord enters at 0.46 s.
    studio.Play(0, Whoosh(400, 5000, 0.55f, 0.85f, 0.7f));
    Score{studio, 0.055}.Melody(Pluck, 0.3f, "C4 E4 G4 C5 D5 E5 G5 A5");
    Score{studio, 0.4, 0.46}.Melody(Bell, 0.3f, "C6+E6+G6");
    Sparkle(studio, 0.5f, 0.4f, 6, 0.14f);
    studio.Reverb(0.4f, 1);
}

void LevelUp(Studio& studio) {
    // With steps of 0.1 s the final chord falls on step 10 in each part, and the last snare hit
    // too. That is 1 s, where the cymbal and the sparkles start; a change of step has to move them
    // as well.
    const Score score{studio, 0.1};
    score.Melody(Brass, 0.3f, "G4 C5 E5 G5 - E5 A5 - B5 - C6 - - - - - -");
    score.Melody(Brass, 0.14f, ". . . C4+E4 - . F4+A4 - G4+D5 - E4+G4+C5 - - - - - -");
    score.Melody(Bass, 0.4f, ". . . C3 - . F2 - G2 - C3 - - - - -");
    score.Beat(Snare, 0.35f, 1, "ooox..x.x.x");
    Cymbal(studio, {.at = 1, .gain = 0.25f});
    Sparkle(studio, 1, 0.8f, 12, 0.12f);
    studio.Reverb(0.45f, 1.3f);
}

void Unlock(Studio& studio) {
    studio.Play(0, Puff(2600, 0.008f, 1.2f));
    studio.Play(0.07, Puff(1500, 0.014f, 1.5f));
    studio.Play(0.07, Thump(420, 240, 0.025f, 0.7f));
    Score{studio, 0.07, 0.16}.Melody(Bell, 0.45f, "G5 D6 G6+B6 - - -");
    studio.Reverb(0.4f, 1);
}

constexpr Effect kEffects[] = {
    {Sounds::kCoins, Coins, 1, 0.32f},          {Sounds::kCountUp, CountUp, 0.06, 0.18f},
    {Sounds::kBoxShake, BoxShake, 0.65, 0.45f}, {Sounds::kBoxBurst, BoxBurst, 1.7, 0.65f},
    {Sounds::kCardFlip, CardFlip, 0.22, 0.35f}, {Sounds::kPowerUp, PowerUp, 1.5, 0.5f},
    {Sounds::kLevelUp, LevelUp, 2.4, 0.6f},     {Sounds::kUnlock, Unlock, 1.2, 0.42f},
};

}  // namespace

void AddRewardSounds(audio::SoundBank& bank) {
    for (const Effect& effect : kEffects) bank.events.push_back(effect.On(kInterfaceBus));
}

}  // namespace vandoria::synth
