/*
 * Builds the sounds of the match around the play: signals, fanfares, a coach, the whistle and the
 * crowd. Crowd sounds are grown from small parts, as Shout, Wash and Applause scatter random tones
 * that Murmur, Cheer and their callers combine. One-shot sounds go through the table, while the
 * whistle and the crowd are assembled by hand because they need two tracks, the second tied to a
 * parameter. The events of this section share the match bus.
 */
#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/sounds/synth/Instruments.h"

namespace vandoria::synth {
namespace {

using Kind = audio::Track::Kind;

// Sets the length of the murmur's loop and also the spread of its washes and voices, so the two
// cannot drift apart.
constexpr float kMurmurSeconds = 9;

void Countdown(Studio& studio) {
    Score{studio, 0.16}.Melody(Lead, 1, "E5");
    studio.Reverb(0.3f, 0.5f);
}

void CountdownGo(Studio& studio) {
    Score{studio, 0.5}.Melody(Lead, 0.5f, "A4+E5+A5");
    BassDrum(studio, {});
    studio.Reverb(0.4f, 0.8f);
}

void Goal(Studio& studio) {
    const Score score{studio, 0.11};
    score.Melody(Brass, 0.2f, "G3+G4+B4+D5 . G3+G4+B4+D5 C3+G4+C5+E5 - - - - - - - - -");
    score.Beat(BassDrum, 0.9f, 1, "x..x");
    // Three steps of 0.11 s, the moment of the held chord and of the second drum hit.
    Cymbal(studio, {.at = 0.33, .gain = 0.4f});
    studio.Play(0, Whoosh(4000, 1200, 0.3f, 0.1f, 0.6f));
    studio.Reverb(0.6f, 1.6f);
}

/// Syllables without words: a buzz through the two resonances of one vowel after another.
void CoachVoice(Studio& studio) {
    struct Syllable {
        float at, seconds, hz, mouth, tongue;
    };
    // The gap from 0.39 to 0.46 s splits the speech into two phrases of three syllables.
    constexpr Syllable kSpeech[] = {{0, 0.12f, 165, 700, 1200},    {0.14f, 0.09f, 196, 400, 2000},
                                    {0.25f, 0.14f, 175, 500, 900}, {0.46f, 0.09f, 185, 550, 1750},
                                    {0.57f, 0.1f, 220, 700, 1150}, {0.69f, 0.2f, 155, 450, 850}};
    for (const Syllable& syllable : kSpeech) {
        // Each syllable is played twice at one pitch, once through each resonance. The pitch sinks
        // from 1.06 to 0.92 of its value, and the band opens from 60 percent of the resonance, 420
        // to 700 Hz for the first, which gives the syllable its consonant.
        for (const float formant : {syllable.mouth, syllable.tongue}) {
            studio.Play(syllable.at, {.wave = Wave::Saw,
                                      .hz = {syllable.hz * 1.06f, syllable.hz * 0.92f},
                                      .seconds = syllable.seconds,
                                      .attack = 0.015f,
                                      .release = 0.04f,
                                      .filter = {Pass::Band, {formant * 0.6f, formant, 0.015f}, 5}});
        }
    }
}

/// One spectator, whose voice rises by the factor `lift`.
void Shout(Studio& studio, float at, float seconds, float lift, float gain) {
    // Drawn once and kept, because the start and the end of the glide must belong to the same
    // voice. With a lift below 1 the voice falls instead.
    const float hz = studio.Between(130, 380);
    studio.Play(at, {.wave = Wave::Saw,
                     .hz = {hz, hz * lift, seconds / 3},
                     .seconds = seconds,
                     .gain = gain,
                     .attack = seconds * 0.2f,
                     .release = seconds * 0.7f,
                     .filter = {Pass::Band, {studio.Between(450, 1300)}, 3},
                     .vibrato = {studio.Between(3, 7), 0.025f},
                     .pan = studio.Between(-0.9f, 0.9f)});
}

/// The wash of a crowd too far away to tell its voices apart.
void Wash(Studio& studio, float at, float seconds, float crest, Sweep hz, float gain) {
    // The same wash goes to either side, which makes it wide. Only the two ends of the sweep are
    // used, as Whoosh takes no time for its glide.
    for (const float side : {-0.9f, 0.9f}) {
        Tone tone = Whoosh(hz.from, hz.to, seconds, crest, gain);
        tone.pan = side;
        studio.Play(at, tone);
    }
}

void Applause(Studio& studio, float seconds, int claps, float gain) {
    for (int i = 0; i < claps; ++i) {
        // One random number places a clap and sets its loudness, so the applause thins out in
        // strength towards its end. In 4.4 s a clap at 0.5 comes at 2.2 s with half the gain.
        const float progress = studio.Between(0.03f, 1);
        Tone clap = Puff(studio.Between(1000, 2600), 0.008f, gain * (1 - progress));
        clap.pan = studio.Between(-0.9f, 0.9f);
        studio.Play(progress * seconds, clap);
    }
}

void Murmur(Studio& studio) {
    constexpr int kVoices = 150;
    // Six washes, starting from 0 to 7.5 s. Each lasts three times the step between them, so from
    // 3 s on three overlap and their swells blend into an even bed.
    for (float at = 0; at < kMurmurSeconds; at += 1.5f) {
        Wash(studio, at, 4.5f, 0.5f, {studio.Between(450, 650), studio.Between(600, 900)}, 1);
    }
    // The voices start 9 / 150 = 0.06 s apart and last 0.7 s on average, so about a dozen sound at
    // once. Even spacing avoids the holes that random starts would leave.
    for (int i = 0; i < kVoices; ++i) {
        const float seconds = studio.Between(0.3f, 1.1f);
        Shout(studio, kMurmurSeconds * static_cast<float>(i) / kVoices, seconds, studio.Between(0.8f, 1.2f), 0.14f);
    }
    studio.Reverb(1.2f, 1.8f);
}

// The lift moves the wash as well as the voices, so one recipe serves joy and disappointment: at
// 1.4 the wash starts at 1190 Hz and voices rise, at 0.62 it starts at 527 Hz and they sink.
void Cheer(Studio& studio, float seconds, float lift) {
    constexpr int kVoices = 40;
    Wash(studio, 0, seconds, 0.1f, {850 * lift, 650 * lift}, 1.3f);
    for (int i = 0; i < kVoices; ++i) {
        // Voices start within the first quarter and last at most three quarters, so none outlasts
        // the given seconds.
        const float at = studio.Between(0, 0.25f) * seconds;
        Shout(studio, at, studio.Between(0.4f, 0.75f) * seconds, lift, 0.16f);
    }
}

void Roar(Studio& studio) {
    Cheer(studio, 4.2f, 1.4f);
    Applause(studio, 4.4f, 320, 0.6f);
    studio.Reverb(1, 1.8f);
}

void GoodEnd(Studio& studio) {
    Cheer(studio, 2.6f, 1.25f);
    Applause(studio, 3.2f, 380, 1.2f);
    studio.Reverb(0.9f, 1.5f);
}

void BadEnd(Studio& studio) {
    Cheer(studio, 2, 0.62f);
    studio.Reverb(0.9f, 1.5f);
}

/// Two pipes that beat against each other, and the pea's trill.
void Blast(Studio& studio, double at, float seconds) {
    for (const float hz : {2350.0f, 2520.0f}) {
        // Each pipe starts a tenth flat and jumps up to pitch, the chirp of a whistle being blown.
        // Vibrato and tremolo share the rate of 36, so that pitch and loudness flutter together.
        studio.Play(at, {.hz = {hz * 0.9f, hz, 0.012f},
                         .seconds = seconds,
                         .attack = 0.012f,
                         .release = 0.05f,
                         .vibrato = {36, 0.02f},
                         .tremolo = {36, 0.35f}});
    }
    studio.Play(at, Whoosh(2400, 2500, seconds, 0.1f, 0.7f));
}

void FirstBlast(Studio& studio) {
    Blast(studio, 0, 0.34f);
    studio.Reverb(0.35f, 0.9f);
}

// Holds only the second and third blasts. They start late to leave room for the first, which comes
// from the other track and ends at 0.34 s; the pauses before both are 0.14 s.
void FullTimeBlasts(Studio& studio) {
    Blast(studio, 0.48, 0.3f);
    Blast(studio, 0.92, 0.85f);
    studio.Reverb(0.35f, 0.9f);
}

void Victory(Studio& studio) {
    const Score score{studio, 0.125};
    score.Melody(Brass, 0.3f, "E5 - G5 C6 - . A5 - C6 D6 - . B5 C6 D6 - E6 - - - - - - -");
    score.Accompany(Brass, 0.11f, "C F", "E4", "x - x x - .");
    // The two chords above fill 2 * 6 steps of 0.125 s, so this slower score takes over at 1.5 s.
    // Its second chord falls at 2 s, together with the last long note, the cymbal and the
    // sparkles.
    Score{studio, 0.5, 1.5}.Melody(Brass, 0.11f, "G4+B4+D5 G4+C5+E5 -");
    score.Melody(Bass, 0.45f, "C3 - . C3 - . F2 - . F2 - . G2 - G2 - C3 - - - - - - -");
    score.Beat(Snare, 0.35f, 1, "x.ox..x.ox..ooxxx");
    Cymbal(studio, {.at = 2, .gain = 0.3f});
    Sparkle(studio, 2, 1, 14, 0.1f);
    studio.Reverb(0.5f, 1.4f);
}

void Defeat(Studio& studio) {
    const Score score{studio, 0.2};
    score.Melody(Keys, 0.4f, "E5 - C5 A4 D5 - B4 G#4 A4 - - - -");
    // Four steps for each chord, the same changes as in the bass, with the last on the tune's
    // final note at 1.6 s.
    score.Accompany(Pad, 0.07f, "Am E Am", "E3", "x - - -");
    score.Melody(Bass, 0.3f, "A2 - - - E2 - - - A2 - - - -");
    studio.Reverb(0.5f, 1.4f);
}

void Draw(Studio& studio) {
    const Score score{studio, 0.15};
    // Both parts reach their last chord on step 6, at 0.9 s. It is G in a piece that begins in C,
    // so the ending stays open.
    score.Melody(Marimba, 0.5f, "C5 E5 G5 . F5 E5 D5+G5 - - -");
    score.Melody(Keys, 0.15f, "C4+E4+G4 - - . C4+F4+A4 - B3+D4+G4 - - - - -");
    studio.Reverb(0.5f, 1.2f);
}

constexpr Effect kEffects[] = {
    {Sounds::kCountdown, Countdown, 0.45, 0.18f},
    {Sounds::kCountdownGo, CountdownGo, 0.95, 0.5f},
    {Sounds::kGoal, Goal, 2.3, 0.55f},
    {Sounds::kCoachVoice, CoachVoice, 1, 0.35f},
    {Sounds::kGoodEnd, GoodEnd, 3.4, 0.42f},
    {Sounds::kBadEnd, BadEnd, 2.4, 0.34f},
    {Sounds::kVictory, Victory, 3.8, 0.62f},
    {Sounds::kDefeat, Defeat, 3.2, 0.45f},
    {Sounds::kDraw, Draw, 2.3, 0.45f},
};

audio::SoundEvent Whistle() {
    constexpr float kPeak = 0.27f;
    // Both tracks use the same peak, since they are heard as one whistle. Only this one is tied to
    // the parameter; the first blast belongs to either case.
    audio::Track fullTime = Studio::Record(FullTimeBlasts, 2.2, kPeak);
    fullTime.parameter = "game_status";
    return {.path = Sounds::kWhistle,
            .bus = kMatchBus,
            .tracks = {Studio::Record(FirstBlast, 0.8, kPeak), fullTime},
            .maxInstances = 1};
}

audio::SoundEvent Crowd() {
    // A cue beside the loop: the murmur carries on beneath the roar. Its 4.8 s leave a little room
    // for reverb after the applause, which ends by 4.4 s.
    audio::Track roar = Studio::Record(Roar, 4.8, 0.5f, Kind::Cue);
    roar.parameter = "goal_scored";
    return {.path = Sounds::kCrowd,
            .bus = kMatchBus,
            .tracks = {Studio::Record(Murmur, kMurmurSeconds, 0.12f, Kind::Loop), roar},
            .fadeInSeconds = 1,
            .fadeOutSeconds = 1};
}

}  // namespace

void AddStadiumSounds(audio::SoundBank& bank) {
    for (const Effect& effect : kEffects) bank.events.push_back(effect.On(kMatchBus));
    bank.events.push_back(Whistle());
    bank.events.push_back(Crowd());
}

}  // namespace vandoria::synth
