#pragma once

#include <string_view>

#include "scenes/sounds/synth/Studio.h"

namespace vandoria::synth {

struct Note {
    double at = 0;
    float hz = 0;
    float seconds = 0;
    float gain = 1;
};

using Instrument = void (*)(Studio&, const Note&);

/// Plays written music. A line has one word to a step: "." rests, "-" holds the word before it, and "|" is only for the
/// eye. Throws `std::invalid_argument` at a word that it cannot read.
struct Score {
    Studio& studio;
    double stepSeconds;
    double start = 0;

    /// A word is a note ("C5", "F#4", "Bb3") or several ("C4+E4").
    void Melody(Instrument instrument, float gain, std::string_view line) const;
    /// Repeats `figure` over each of `chords` ("C Am F#"). Its words are the chord's degrees 1, 3, 5 and 8, or "x" for
    /// the whole chord, in the octave that begins at the note `lowest`.
    void Accompany(Instrument instrument, float gain, std::string_view chords, std::string_view lowest,
                   std::string_view figure) const;
    /// Here one letter is a step: "x" is a stroke, "o" a light one.
    void Beat(Instrument drum, float gain, int repeats, std::string_view strokes) const;
};

}  // namespace vandoria::synth
