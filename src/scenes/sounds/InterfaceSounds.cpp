/*
 * Builds the menu sounds, each from a few short tones or a brief melody. The table pairs a recipe
 * with its path, length and peak, and the loop at the end appends one event per row, on the
 * interface bus.
 */
#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/sounds/synth/Instruments.h"

namespace vandoria::synth {
namespace {

void Button(Studio& studio) {
    studio.Play(0, Thump(520, 880, 0.022f));
    studio.Play(0, Puff(3000, 0.004f, 0.25f));
}

void ButtonBack(Studio& studio) {
    studio.Play(0, Thump(700, 440, 0.024f));
    studio.Play(0, Puff(2200, 0.004f, 0.2f));
}

// The first thump falls in pitch and the second, 45 ms later, rises, so the pair reads as a click
// down and up.
void Toggle(Studio& studio) {
    studio.Play(0, Thump(900, 700, 0.008f, 0.7f));
    studio.Play(0.045, Thump(950, 1175, 0.014f));
}

void PageSwish(Studio& studio) {
    studio.Play(0, Whoosh(500, 3200, 0.24f, 0.4f));
}

void PopUp(Studio& studio) {
    studio.Play(0, Thump(220, 620, 0.035f));
    Score{studio, 0.06, 0.05}.Melody(Marimba, 0.6f, "G5 C6");
}

void Error(Studio& studio) {
    Score{studio, 0.06}.Melody(Lead, 1, "Eb4 - . A3 - - -");
}

void Notice(Studio& studio) {
    Score{studio, 0.09}.Melody(Bell, 1, "E5 A5");
    studio.Reverb(0.3f, 0.6f);
}

void Invitation(Studio& studio) {
    Score{studio, 0.085}.Melody(Marimba, 1, "G5 C6 E6 . G5 C6 G6 -");
    studio.Reverb(0.35f, 0.8f);
}

// The length has to hold the last tone: the second thump of Toggle starts at 0.045 s and rings for
// six decays of 0.014 s, so it ends at 0.129 s, within 0.14 s.
constexpr Effect kEffects[] = {
    {Sounds::kButton, Button, 0.14, 0.35f}, {Sounds::kButtonBack, ButtonBack, 0.15, 0.32f},
    {Sounds::kToggle, Toggle, 0.14, 0.3f},  {Sounds::kPageSwish, PageSwish, 0.26, 0.18f},
    {Sounds::kPopUp, PopUp, 0.5, 0.35f},    {Sounds::kError, Error, 0.5, 0.16f},
    {Sounds::kNotice, Notice, 0.8, 0.3f},   {Sounds::kInvitation, Invitation, 1.2, 0.38f},
};

}  // namespace

void AddInterfaceSounds(audio::SoundBank& bank) {
    for (const Effect& effect : kEffects) bank.events.push_back(effect.On(kInterfaceBus));
}

}  // namespace vandoria::synth
