/*
 * Builds the sounds of the ball and the footballers, mostly by stacking a falling thump for the
 * body of a blow with a puff of noise for its contact. Longer movements add whooshes, and some
 * recipes end with reverb. The table gives each recipe its path, length and peak. The loop at the
 * end puts the events on the match bus and marks them as positional, with a shared pitch spread.
 */
#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/sounds/synth/Instruments.h"

namespace vandoria::synth {
namespace {

// Set on each event of this section, so that sounds heard as often as footsteps need not repeat at
// one pitch.
constexpr float kPitchSpread = 0.07f;

void KickSoft(Studio& studio) {
    studio.Play(0, Thump(300, 125, 0.028f));
    studio.Play(0, Puff(1100, 0.01f, 1.1f));
}

void KickHard(Studio& studio) {
    studio.Play(0, Thump(380, 85, 0.05f));
    studio.Play(0, Puff(1500, 0.018f, 1.8f));
    // The air behind the ball starts 10 ms late, which leaves the attack of the kick clear.
    studio.Play(0.01, Whoosh(2600, 700, 0.3f, 0.15f, 0.4f));
    studio.Reverb(0.2f, 0.5f);
}

// Longer and deeper than the hard kick: the thump falls to 48 Hz and rings for 6 * 0.16 = 0.96 s,
// under a whoosh and a falling saw whose filter closes from 4000 to 500 Hz.
void KickSuper(Studio& studio) {
    studio.Play(0, Thump(420, 48, 0.16f));
    studio.Play(0, Puff(1200, 0.05f, 1.8f));
    studio.Play(0, Whoosh(4500, 350, 0.9f, 0.06f, 0.9f));
    studio.Play(0, {.wave = Wave::Saw,
                    .hz = {900, 110},
                    .seconds = 0.7f,
                    .gain = 0.25f,
                    .decay = 0.25f,
                    .release = 0.2f,
                    .filter = {Pass::Low, {4000, 500}, 2}});
    studio.Reverb(0.4f, 1.1f);
}

void Bounce(Studio& studio) {
    studio.Play(0, Thump(230, 140, 0.03f));
    studio.Play(0, Thump(520, 470, 0.018f, 0.25f));
    studio.Play(0, Puff(700, 0.008f, 0.7f));
}

void WallHit(Studio& studio) {
    studio.Play(0, Thump(260, 110, 0.035f));
    // The fast tremolo on a narrow band of a saw gives the rattle of the wall. The tone after it
    // has an overtone at 1.41 times its pitch, which is no whole multiple and therefore sounds
    // metallic.
    studio.Play(0, {.wave = Wave::Saw,
                    .hz = {150, 110},
                    .seconds = 0.35f,
                    .gain = 1.3f,
                    .decay = 0.08f,
                    .filter = {Pass::Band, {3200, 900}, 3},
                    .tremolo = {42, 0.6f}});
    studio.Play(0, {.hz = {740, 620}, .seconds = 0.35f, .gain = 0.3f, .decay = 0.08f, .overtone = {1.41f, 2}});
}

void Footstep(Studio& studio) {
    studio.Play(0, Thump(150, 90, 0.014f, 0.6f));
    studio.Play(0.004, Puff(1900, 0.014f, 0.7f));
}

void Slide(Studio& studio) {
    // Whoosh has no argument for tremolo, so the tone is kept in a variable and changed before it
    // is played.
    Tone grass = Whoosh(3200, 900, 0.55f, 0.1f);
    grass.tremolo = {31, 0.3f};
    studio.Play(0, grass);
    studio.Play(0, Whoosh(420, 200, 0.45f, 0.1f, 1.5f));
}

void Fall(Studio& studio) {
    studio.Play(0, Thump(170, 65, 0.05f));
    studio.Play(0, Puff(600, 0.04f, 1.4f));
    // A second, weaker impact 0.13 s after the first, as the rest of the body lands.
    studio.Play(0.13, Thump(140, 75, 0.03f, 0.45f));
    studio.Play(0.13, Puff(1500, 0.03f, 0.4f));
}

void Grunt(Studio& studio) {
    // The same falling saw goes through two bands, like the resonances of a throat. Both slide
    // down to three quarters, 480 to 360 Hz and 920 to 690 Hz, as if the mouth were closing.
    for (const float formant : {480.0f, 920.0f}) {
        studio.Play(0, {.wave = Wave::Saw,
                        .hz = {200, 115},
                        .seconds = 0.18f,
                        .attack = 0.015f,
                        .release = 0.1f,
                        .filter = {Pass::Band, {formant, formant * 0.75f}, 4}});
    }
    studio.Play(0.1, Whoosh(1600, 1200, 0.14f, 0.3f, 0.15f));
}

void Stun(Studio& studio) {
    studio.Play(0, Thump(620, 240, 0.04f));
    studio.Play(0.03, {.hz = {560, 330},
                       .seconds = 0.6f,
                       .gain = 0.4f,
                       .attack = 0.02f,
                       .decay = 0.3f,
                       .release = 0.2f,
                       .vibrato = {13, 0.12f}});
    Score{studio, 0.11, 0.12}.Melody(Marimba, 0.2f, "G6 E6 G6 E6");
}

void Dive(Studio& studio) {
    studio.Play(0, Whoosh(450, 1900, 0.35f, 0.45f));
}

void Save(Studio& studio) {
    studio.Play(0, Puff(950, 0.022f, 2.2f));
    studio.Play(0, Thump(240, 120, 0.035f));
    // A second contact 18 ms after the first, too close to be heard as a separate blow.
    studio.Play(0.018, Puff(2100, 0.012f));
    studio.Reverb(0.2f, 0.4f);
}

// Without reverb the length only has to outlast the tones: the longest thump of Bounce rings for 6
// * 0.03 = 0.18 s, and the row gives it 0.19 s.
constexpr Effect kEffects[] = {
    {Sounds::kKickSoft, KickSoft, 0.18, 0.45f},  {Sounds::kKickHard, KickHard, 0.45, 0.65f},
    {Sounds::kKickSuper, KickSuper, 1.2, 0.75f}, {Sounds::kBounce, Bounce, 0.19, 0.32f},
    {Sounds::kWallHit, WallHit, 0.38, 0.45f},    {Sounds::kFootstep, Footstep, 0.1, 0.07f},
    {Sounds::kSlide, Slide, 0.58, 0.3f},         {Sounds::kFall, Fall, 0.34, 0.45f},
    {Sounds::kGrunt, Grunt, 0.28, 0.28f},        {Sounds::kStun, Stun, 0.85, 0.38f},
    {Sounds::kDive, Dive, 0.38, 0.26f},          {Sounds::kSave, Save, 0.3, 0.55f},
};

}  // namespace

void AddPitchSounds(audio::SoundBank& bank) {
    for (const Effect& effect : kEffects) {
        // The reference points into the vector and is good only until the next event is added, so
        // it is taken anew on each pass.
        audio::SoundEvent& event = bank.events.emplace_back(effect.On(kMatchBus));
        event.pitchSpread = kPitchSpread;
        event.positional = true;
    }
}

}  // namespace vandoria::synth
