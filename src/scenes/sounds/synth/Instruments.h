#pragma once

#include "scenes/sounds/synth/Score.h"

namespace vandoria::synth {

void Marimba(Studio& studio, const Note& note);
void Bell(Studio& studio, const Note& note);
void Keys(Studio& studio, const Note& note);
void Pluck(Studio& studio, const Note& note);
void Bass(Studio& studio, const Note& note);
void Pad(Studio& studio, const Note& note);
void Brass(Studio& studio, const Note& note);
void Lead(Studio& studio, const Note& note);

// Drums have a pitch and a length of their own.
void BassDrum(Studio& studio, const Note& note);
void Snare(Studio& studio, const Note& note);
void Clap(Studio& studio, const Note& note);
void HiHat(Studio& studio, const Note& note);
void Shaker(Studio& studio, const Note& note);
void Conga(Studio& studio, const Note& note);
void Cymbal(Studio& studio, const Note& note);

// The stuff of sound effects.
/// A blow: a sine that falls in pitch and dies away.
Tone Thump(float fromHz, float toHz, float decay, float gain = 1);
/// A burst of noise around a frequency.
Tone Puff(float hz, float decay, float gain = 1);
/// Rushing air that is loudest after the share `crest` of its length.
Tone Whoosh(float fromHz, float toHz, float seconds, float crest, float gain = 1);
/// Scatters small high bells, ever fainter, over a stretch of time.
void Sparkle(Studio& studio, float at, float seconds, int count, float gain);

}  // namespace vandoria::synth
