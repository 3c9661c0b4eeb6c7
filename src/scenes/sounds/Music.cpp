/*
 * Composes the two pieces of music as recipes over chord, tune and beat strings, and wraps them as
 * looping tracks on the music bus. Tempo turns bars into seconds, which set both the step of a
 * Score and the length of a loop, so notes and loops share one grid. The menu is a single track,
 * while the match is a stack of layers that a parameter brings in one by one.
 */
#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/sounds/synth/Instruments.h"

namespace vandoria::synth {
namespace {

struct Tempo {
    double beatsPerMinute;

    // Four beats to the bar. At 128 beats per minute one bar is 4 * 60 / 128 = 1.875 s, and an
    // eighth of it 0.234375 s.
    constexpr double Bars(double count) const { return count * 4 * 60 / beatsPerMinute; }
    Score Eighths(Studio& studio) const { return {studio, Bars(1.0 / 8)}; }
    Score Sixteenths(Studio& studio) const { return {studio, Bars(1.0 / 16)}; }
};

// The menus: a sunny calypso in C major.
constexpr Tempo kMenuTempo{112};
// Has to equal the number of chords and of bars in the tune below, as it sets the loop's length
// and the repeats of the beats. The tune has eight steps in each bar.
constexpr int kMenuBars = 16;
constexpr char kMenuChords[] = "C G Am F | C G F C | F G Em Am | F G C G";
constexpr char kMenuTune[] =
    "E5 - . G5 - . C6 -    | B5 - . G5 - . D5 -    | C5 - . E5 - . A5 G5   | A5 - G5 F5 - . . . | "
    "E5 - . G5 - . C6 -    | D6 - . B5 - . G5 -    | A5 - G5 F5 - E5 D5 -  | C5 - - - . . . .   | "
    ". A5 A5 A5 C6 - A5 -  | . G5 G5 G5 B5 - G5 -  | . G5 G5 G5 B5 - G5 E5 | A5 - - E5 - . . .  | "
    ". A5 A5 A5 C6 - A5 -  | . B5 B5 B5 D6 - B5 -  | C6 - . G5 - . E5 -    | D5 - - . G4 A4 B4 D5";

// The order of the calls shapes the mix: the tune is placed before the echo, the chords, claps and
// congas before the reverb, and bass, drum and shaker after both. Moving a call across an effect
// changes which tones precede it.
void MenuMusic(Studio& studio) {
    const Score eighths = kMenuTempo.Eighths(studio);
    eighths.Melody(Marimba, 0.5f, kMenuTune);
    // Three sixteenths of a bar, about 0.4 s at this tempo, so that the repeats fall on the
    // sixteenth grid.
    studio.Echo(kMenuTempo.Bars(3.0 / 16), 0.22f);
    eighths.Accompany(Keys, 0.075f, kMenuChords, "G3", ". x . x - . x .");
    eighths.Accompany(Pad, 0.022f, kMenuChords, "E4", "x - - - - - - -");

    const Score sixteenths = kMenuTempo.Sixteenths(studio);
    // A beat is repeated to fill the loop: these 32 sixteenths last two bars, hence half as many
    // repeats as bars. The shaker's four steps last a quarter of a bar, hence four times as many.
    sixteenths.Beat(Clap, 0.4f, kMenuBars / 2, ".... x... .... x... | .... x... .... x..o");
    sixteenths.Beat(Conga, 0.2f, kMenuBars / 2, "...x ..o. ...x ..o. | ...x ..o. ..ox .xo.");
    studio.Reverb(0.4f, 1.2f);

    eighths.Accompany(Bass, 0.3f, kMenuChords, "E2", "1 - . 5 - . 1 3");
    sixteenths.Beat(BassDrum, 0.5f, kMenuBars, "x... ..o. x... ....");
    sixteenths.Beat(Shaker, 0.16f, kMenuBars * 4, "ooxo");
}

// The match: driving, in A minor. At this tempo a bar is a whole number of samples, so that layers of different lengths
// stay together, and the tune lasts the 30 seconds between one layer and the next.
constexpr Tempo kMatchTempo{128};
// One bar for each chord. The tune has 16 bars, so the progression runs twice beneath it; the
// chase has four and runs four times.
constexpr int kMatchBars = 8;
constexpr int kChaseBars = 4;
constexpr char kMatchChords[] = "Am F C G | Am F G E";
constexpr char kMatchTune[] =
    "A4 - - C5 - - E5 -    | F5 - E5 - C5 - A4 -   | G4 - - C5 - - E5 -    | D5 - - - . B4 C5 D5 | "
    "E5 - - A5 - - G5 E5   | F5 - E5 - C5 - F5 -   | G5 - - D5 - - B4 D5   | E5 - - - - - . .    | "
    "A5 . A5 . G5 A5 - E5  | F5 . F5 . E5 F5 - C5  | E5 . E5 . D5 E5 - G5  | D5 - - - . D5 E5 G5 | "
    "A5 . A5 . G5 A5 - C6  | A5 - - F5 - - A5 -    | B5 - - G5 - - D5 -    | G#5 - - E5 - - B4 -";

void MatchGroove(Studio& studio) {
    const Score eighths = kMatchTempo.Eighths(studio);
    eighths.Accompany(Pad, 0.05f, kMatchChords, "G3", "x - - - - - - -");
    eighths.Accompany(Bass, 0.42f, kMatchChords, "E2", ". 1 . 1 . 1 8 1");
    eighths.Beat(BassDrum, 0.7f, kMatchBars, "x.x.x.x.");
    eighths.Beat(HiHat, 0.22f, kMatchBars, ".x.x.x.x");
}

void MatchStabs(Studio& studio) {
    const Score sixteenths = kMatchTempo.Sixteenths(studio);
    sixteenths.Accompany(Pluck, 0.2f, kMatchChords, "C4", "x - . x - . x - . . x - . x - .");
    sixteenths.Beat(Clap, 1.1f, kMatchBars / 2, ".... x... .... x... | .... x... .... x.o.");
    studio.Reverb(0.45f, 1.1f);
}

void MatchLead(Studio& studio) {
    const Score eighths = kMatchTempo.Eighths(studio);
    eighths.Melody(Lead, 0.5f, kMatchTune);
    eighths.Melody(Brass, 0.2f, kMatchTune);
    studio.Echo(kMatchTempo.Bars(3.0 / 16), 0.25f);
    studio.Reverb(0.35f, 1.2f);
}

void MatchArpeggio(Studio& studio) {
    kMatchTempo.Sixteenths(studio).Accompany(Pluck, 1, kMatchChords, "E5", "1 5 8 5 3 5 8 5 1 5 8 5 3 8 5 3");
    studio.Echo(kMatchTempo.Bars(3.0 / 16), 0.35f);
}

void MatchChase(Studio& studio) {
    const Score sixteenths = kMatchTempo.Sixteenths(studio);
    // This pattern spells out all four bars and is played once, so it does not follow kChaseBars
    // as the conga and shaker do.
    sixteenths.Beat(Snare, 0.8f, 1,
                    "..o. x..o .o.. x.o. | ..o. x..o .o.. x.oo | ..o. x..o .o.. x.o. | ..o. x.o. oooo xxxx");
    sixteenths.Beat(Conga, 0.5f, kChaseBars, "x..o ..x. .o.x ..o.");
    sixteenths.Beat(Shaker, 0.6f, kChaseBars * 4, "xoxo");
    Cymbal(studio, {.gain = 0.4f});
    studio.Reverb(0.3f, 1);
}

audio::Track Loop(Studio::Recipe recipe, double seconds, float peak) {
    return Studio::Record(recipe, seconds, peak, audio::Track::Kind::Loop);
}

/// In the order in which they come in.
std::vector<audio::Track> MatchLayers() {
    std::vector<audio::Track> layers = {
        Loop(MatchGroove, kMatchTempo.Bars(kMatchBars), 0.2f),
        Loop(MatchStabs, kMatchTempo.Bars(kMatchBars), 0.16f),
        Loop(MatchLead, kMatchTempo.Bars(2 * kMatchBars), 0.11f),
        Loop(MatchArpeggio, kMatchTempo.Bars(kMatchBars), 0.13f),
        Loop(MatchChase, kMatchTempo.Bars(kChaseBars), 0.16f),
    };
    // The groove at index 0 gets no parameter, as it is the base of the music. The others get
    // thresholds 1 to 4 from their place in the list, so reordering the list changes when a layer
    // comes in.
    for (size_t step = 1; step < layers.size(); ++step) {
        layers[step].parameter = "mx_progression";
        layers[step].threshold = static_cast<float>(step);
    }
    return layers;
}

audio::SoundEvent Music(const char* path, std::vector<audio::Track> tracks) {
    return {.path = path, .bus = kMusicBus, .tracks = std::move(tracks), .fadeInSeconds = 0.4f, .fadeOutSeconds = 0.8f};
}

}  // namespace

void AddMusic(audio::SoundBank& bank) {
    bank.events.push_back(Music(Sounds::kMenuMusic, {Loop(MenuMusic, kMenuTempo.Bars(kMenuBars), 0.36f)}));
    bank.events.push_back(Music(Sounds::kMatchMusic, MatchLayers()));
}

}  // namespace vandoria::synth
