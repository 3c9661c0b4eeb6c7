#pragma once

#include <memory>

namespace vandoria::audio {

class Mixer;

/// Drives a mixer in real time, from a thread of its own, for as long as it exists. The mixer must outlive it.
/// Under a simulated clock there is no output: call `Mixer::Advance` each frame.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The default sound card; when there is none, a warning in the log and a silent output.
    static std::unique_ptr<AudioOutput> Open(Mixer& mixer);
    /// Plays nothing, but instances end, streams are read and taps are fed on time.
    static std::unique_ptr<AudioOutput> OpenSilent(Mixer& mixer);
};

}  // namespace vandoria::audio
