#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Samples.h"

namespace vandoria::audio {

/// One strand of an event's sound.
struct Track {
    enum class Kind {
        Once,
        Loop,
        /// Plays once each time that its parameter rises to the threshold.
        Cue,
    };

    double seconds = 0;
    /// Fills a silent clip of that length. Called at most once, on the loading thread.
    std::function<void(Clip&)> render;
    Kind kind = Kind::Once;
    /// When one is named, the track is heard only while this parameter is at least `threshold`. It keeps time
    /// meanwhile.
    std::string parameter;
    float threshold = 1;
};

/// A sound as the game asks for it. It ends with its longest track, or plays until stopped when a track loops.
struct SoundEvent {
    std::string path;
    std::string bus;
    std::vector<Track> tracks;
    float volume = 1;
    /// Each start is faster or slower by up to this share, so that repeats do not sound mechanical.
    float pitchSpread = 0;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0.1f;
    /// Heard from the side of the listener on which its position lies.
    bool positional = false;
    /// Starting one more than this stops the oldest.
    int maxInstances = 4;
};

/// A volume shared by the events that name it. The volume controls that it lists scale it further.
struct Bus {
    std::string path;
    float volume = 1;
    std::vector<std::string> controls;
};

/// All that a mixer can play. Events are loaded in this order, unless one is wanted sooner.
struct SoundBank {
    std::vector<Bus> buses;
    std::vector<SoundEvent> events;
};

}  // namespace vandoria::audio
