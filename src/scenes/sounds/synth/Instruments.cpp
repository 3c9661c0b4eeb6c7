/*
 * Turns notes into tones: each instrument reads a Note, builds one or more Tones and plays them on
 * the Studio at the note's time. Thump, Puff and Whoosh only return a tone, which lets recipes
 * change it before playing, and the drums are made from them. The drums read just the time and
 * gain of a note, so a pattern without pitches, or a note with only a gain, is enough for them.
 */
#include "scenes/sounds/synth/Instruments.h"

#include <iterator>

namespace vandoria::synth {
namespace {

/// After this many time constants a dying tone is too faint to miss.
constexpr float kRing = 6;

/// Two copies, a little out of tune and to either side, sound wide and warm.
void PlayDoubled(Studio& studio, double at, Tone tone, float detune) {
    // Read before the loop, which overwrites the pitch; otherwise the second copy would be tuned
    // from the first. With 440 Hz and a detune of 0.005 the copies sound at 437.8 and 442.2 Hz. A
    // glide in the given tone is lost.
    const float hz = tone.hz.from;
    for (const float side : {-1.0f, 1.0f}) {
        tone.hz = {hz * (1 + side * detune)};
        tone.pan = side * 0.6f;
        studio.Play(at, tone);
    }
}

// The length follows from the decay and not from the note, so a struck tone rings on past its step
// instead of being cut off.
Tone Struck(const Note& note, float decay, Overtone overtone) {
    return {.hz = {note.hz}, .seconds = decay * kRing, .gain = note.gain, .decay = decay, .overtone = overtone};
}

Tone Panned(Tone tone, float pan) {
    tone.pan = pan;
    return tone;
}

}  // namespace

// A longer note decays more slowly: 0.25 s gives a decay of 0.1225 s, which rings for 0.735 s. The
// overtone dies much sooner and leaves only the knock of the mallet.
void Marimba(Studio& studio, const Note& note) {
    studio.Play(note.at, Struck(note, 0.06f + note.seconds / 4, {.ratio = 3, .depth = 1.1f, .decay = 0.035f}));
}

// The overtone at 3.5 times the pitch is not a harmonic, which gives the metallic ring. Each note
// lands at a random place near the centre, so runs and sparkles spread out.
void Bell(Studio& studio, const Note& note) {
    const Tone tone = Struck(note, 0.1f + note.seconds / 3, {.ratio = 3.5f, .depth = 0.6f, .decay = 0.12f});
    studio.Play(note.at, Panned(tone, studio.Between(-0.3f, 0.3f)));
}

void Keys(Studio& studio, const Note& note) {
    const Tone tone{.hz = {note.hz},
                    .seconds = note.seconds + 0.06f,
                    .gain = note.gain,
                    .attack = 0.004f,
                    .decay = 0.45f,
                    .release = 0.08f,
                    .overtone = {.ratio = 1, .depth = 1.6f, .decay = 0.2f}};
    PlayDoubled(studio, note.at, tone, 0.002f);
}

void Pluck(Studio& studio, const Note& note) {
    const Tone tone{.wave = Wave::Saw,
                    .hz = {note.hz},
                    .seconds = note.seconds + 0.05f,
                    .gain = note.gain,
                    .decay = 0.14f,
                    .release = 0.05f,
                    .filter = {Pass::Low, {5500, 900, 0.07f}, 1.2f}};
    PlayDoubled(studio, note.at, tone, 0.004f);
}

void Bass(Studio& studio, const Note& note) {
    Tone tone{.hz = {note.hz},
              .seconds = note.seconds,
              .gain = note.gain * 0.6f,
              .attack = 0.005f,
              .decay = 0.6f,
              .release = 0.04f};
    // The same tone is played twice, first as it is for the fundamental, then changed below; the
    // envelope and pitch stay common to both.
    studio.Play(note.at, tone);
    // Small loudspeakers cannot play the fundamental; the overtones suggest it. A rising saw is opposite to a sine.
    tone.wave = Wave::Saw;
    // Turned over so that the saw's fundamental adds to the sine; with the same sign they would
    // partly cancel and the bass would get thinner.
    tone.gain = -tone.gain;
    tone.filter = {Pass::Low, {1600, 380, 0.08f}, 1.3f};
    studio.Play(note.at, tone);
}

// The slow attack and the extra 0.3 s let one chord fade while the next swells, so that held
// chords join without a break.
void Pad(Studio& studio, const Note& note) {
    const Tone tone{.wave = Wave::Saw,
                    .hz = {note.hz},
                    .seconds = note.seconds + 0.3f,
                    .gain = note.gain,
                    .attack = 0.2f,
                    .release = 0.4f,
                    .filter = {Pass::Low, {1300}}};
    PlayDoubled(studio, note.at, tone, 0.005f);
}

void Brass(Studio& studio, const Note& note) {
    const Tone tone{.wave = Wave::Saw,
                    .hz = {note.hz},
                    .seconds = note.seconds + 0.04f,
                    .gain = note.gain,
                    .attack = 0.015f,
                    .decay = 1.5f,
                    .release = 0.07f,
                    .filter = {Pass::Low, {note.hz, note.hz * 5, 0.025f}, 1.1f},
                    .vibrato = {5.5f, 0.003f}};
    PlayDoubled(studio, note.at, tone, 0.003f);
}

void Lead(Studio& studio, const Note& note) {
    studio.Play(note.at, {.wave = Wave::Square,
                          .hz = {note.hz * 0.97f, note.hz, 0.015f},
                          .seconds = note.seconds,
                          .gain = note.gain,
                          .attack = 0.006f,
                          .decay = 0.9f,
                          .release = 0.05f,
                          .filter = {Pass::Low, {4500, 2200, 0.15f}},
                          .vibrato = {6, 0.004f}});
}

void BassDrum(Studio& studio, const Note& note) {
    studio.Play(note.at, Thump(170, 50, 0.075f, note.gain));
    studio.Play(note.at, Puff(2200, 0.005f, note.gain * 0.25f));
}

void Snare(Studio& studio, const Note& note) {
    studio.Play(note.at, Thump(280, 185, 0.035f, note.gain * 0.6f));
    studio.Play(note.at, Puff(3200, 0.05f, note.gain));
}

// Two short bursts to either side and a longer one in the middle, 9 and 10 ms apart, like several
// hands that do not quite meet.
void Clap(Studio& studio, const Note& note) {
    studio.Play(note.at, Panned(Puff(1300, 0.006f, note.gain), -0.4f));
    studio.Play(note.at + 0.009, Panned(Puff(1600, 0.006f, note.gain), 0.4f));
    studio.Play(note.at + 0.019, Puff(1500, 0.045f, note.gain));
}

void HiHat(Studio& studio, const Note& note) {
    studio.Play(note.at, Panned(Puff(9000, 0.025f, note.gain), 0.3f));
}

void Shaker(Studio& studio, const Note& note) {
    studio.Play(note.at, Panned(Whoosh(6000, 7500, 0.07f, 0.2f, note.gain), -0.35f));
}

void Conga(Studio& studio, const Note& note) {
    studio.Play(note.at, Panned(Thump(300, 220, 0.05f, note.gain), 0.4f));
}

// Two bands of noise with different pitch and decay, one to each side, so the crash is wide and
// not a single point.
void Cymbal(Studio& studio, const Note& note) {
    studio.Play(note.at, Panned(Puff(6000, 0.35f, note.gain), -0.6f));
    studio.Play(note.at, Panned(Puff(8000, 0.3f, note.gain), 0.6f));
}

// The pitch drops faster than the sound fades, since the glide is given a third of the decay; this
// makes the knock at the start. A decay of 0.05 s yields a tone of 0.3 s.
Tone Thump(float fromHz, float toHz, float decay, float gain) {
    return {.hz = {fromHz, toHz, decay / 3}, .seconds = decay * kRing, .gain = gain, .decay = decay, .release = decay};
}

// Noise in a band around the given pitch. The attack of 1 ms is short enough for a hit but avoids
// a jump from silence.
Tone Puff(float hz, float decay, float gain) {
    return {.wave = Wave::Noise,
            .seconds = decay * kRing,
            .gain = gain,
            .attack = 0.001f,
            .decay = decay,
            .release = decay,
            .filter = {Pass::Band, {hz}, 1.1f}};
}

// The crest is the share of the length at which the noise is loudest and must lie between 0 and 1.
// With 0.24 s and 0.4 it rises for 0.096 s and falls for 0.144 s, without a steady part between.
Tone Whoosh(float fromHz, float toHz, float seconds, float crest, float gain) {
    return {.wave = Wave::Noise,
            .seconds = seconds,
            .gain = gain,
            .attack = seconds * crest,
            .release = seconds * (1 - crest),
            .filter = {Pass::Band, {fromHz, toHz}, 2}};
}

void Sparkle(Studio& studio, float at, float seconds, int count, float gain) {
    // A pentatonic scale, so that any of them sound well together.
    constexpr float kHz[] = {2093, 2349, 2637, 3136, 3520, 4186};
    for (int i = 0; i < count; ++i) {
        // Stays below 1, so even the last bell has some gain: with 14 bells it keeps a fourteenth.
        // A count of 0 skips the loop and the division.
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // The draw is cut down to an index. The remainder keeps it inside the scale even if the
        // draw equals the upper bound, where 6 becomes 0.
        const float hz = kHz[static_cast<size_t>(studio.Between(0, std::size(kHz))) % std::size(kHz)];
        Bell(studio,
             {.at = at + seconds * progress + studio.Between(0, 0.02f), .hz = hz, .gain = gain * (1 - progress)});
    }
}

}  // namespace vandoria::synth
