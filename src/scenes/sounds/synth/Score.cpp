/*
 * Turns lines of written music into calls of an instrument function, each with a start time and a
 * gain. `Words` cuts a line into steps, a reader turns a sounding step into pitches, and
 * `PlayWords` works out frequencies, times and lengths. `Melody` reads notes and `Accompany` reads
 * chord degrees through that same path, while `Beat` walks single letters and sets no pitch or
 * length. All of it sounds in the one `Studio` that the score refers to.
 */
#include "scenes/sounds/synth/Score.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/Strings.h"

namespace vandoria::synth {
namespace {

// Pitches are counted in semitones from C0.
constexpr int kOctave = 12;
constexpr int kFifth = 7;
// A4, since 4 * 12 + 9 = 57. An octave higher, 69 comes out at 880 Hz.
constexpr int kTuningPitch = 57;
constexpr float kTuningHz = 440;
constexpr float kLightStroke = 0.45f;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words = Split(line, ' ');
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
    return words;
}

[[noreturn]] void Reject(std::string_view word) {
    throw std::invalid_argument("cannot play \"" + std::string(word) + "\"");
}

// A letter's place in the string is its semitone above C, with the spaces as black keys: "F#" is 5
// + 1 = 6 and "Bb" is 11 - 1 = 10.
int SemitoneOf(std::string_view name) {
    const size_t letter = std::string_view("C D EF G A B").find(name.at(0));
    if (letter == std::string_view::npos) Reject(name);
    return static_cast<int>(letter) + Contains(name, "#") - Contains(name, "b");
}

int PitchOf(std::string_view note) {
    const std::optional<int> octave = ParseInt(note.substr(note.size() - 1));
    if (!octave) Reject(note);
    return *octave * kOctave + SemitoneOf(note);
}

std::vector<int> PitchesOfNotes(std::string_view word) {
    std::vector<int> pitches;
    for (const std::string& note : Split(word, '+')) pitches.push_back(PitchOf(note));
    return pitches;
}

std::vector<int> PitchesInChord(std::string_view word, std::string_view chord, int lowest) {
    // The first remainder is negative for a pitch below `lowest`, so an octave is added and the
    // remainder taken again. Over C4, which is 48, an F chord has its root at 53, and in "x" its
    // fifth folds from 60 down to 48. The single degree "5" is not folded and stays at 60.
    const auto inOctave = [&](int pitch) { return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave; };
    const int root = inOctave(SemitoneOf(chord));
    const int third = root + (chord.ends_with('m') ? 3 : 4);
    if (word == "x") return {root, inOctave(third), inOctave(root + kFifth)};
    if (word == "1") return {root};
    if (word == "3") return {third};
    if (word == "5") return {root + kFifth};
    if (word == "8") return {root + kOctave};
    Reject(word);
}

template <class Reader>
void PlayWords(const Score& score, Instrument instrument, float gain, const std::vector<std::string>& words,
               Reader pitchesOf) {
    for (size_t step = 0; step < words.size(); ++step) {
        // A "-" was already counted into the note before it. At the head of a line or after a rest
        // it is silent.
        if (words[step] == "." || words[step] == "-") continue;
        size_t held = 1;
        while (step + held < words.size() && words[step + held] == "-") ++held;
        for (const int pitch : pitchesOf(words[step])) {
            instrument(score.studio, {.at = score.start + static_cast<double>(step) * score.stepSeconds,
                                      .hz = kTuningHz * std::exp2(static_cast<float>(pitch - kTuningPitch) / kOctave),
                                      .seconds = static_cast<float>(static_cast<double>(held) * score.stepSeconds),
                                      .gain = gain});
        }
    }
}

}  // namespace

void Score::Melody(Instrument instrument, float gain, std::string_view line) const {
    PlayWords(*this, instrument, gain, Words(line), PitchesOfNotes);
}

void Score::Accompany(Instrument instrument, float gain, std::string_view chords, std::string_view lowest,
                      std::string_view figure) const {
    const std::vector<std::string> words = Words(figure);
    // The copy plays into the same studio; only its start moves, by one figure for each chord.
    Score bar = *this;
    for (const std::string& chord : Words(chords)) {
        PlayWords(bar, instrument, gain, words,
                  [&](std::string_view word) { return PitchesInChord(word, chord, PitchOf(lowest)); });
        bar.start += static_cast<double>(words.size()) * stepSeconds;
    }
}

void Score::Beat(Instrument drum, float gain, int repeats, std::string_view strokes) const {
    const std::string steps = Join(Words(strokes), "");
    for (size_t step = 0; step < steps.size() * static_cast<size_t>(repeats); ++step) {
        const char stroke = steps[step % steps.size()];
        if (stroke == '.') continue;
        drum(studio, {.at = start + static_cast<double>(step) * stepSeconds,
                      .gain = stroke == 'o' ? gain * kLightStroke : gain});
    }
}

}  // namespace vandoria::synth
