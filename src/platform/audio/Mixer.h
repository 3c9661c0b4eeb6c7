#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/audio/EventInstance.h"
#include "platform/audio/SoundEvent.h"

namespace vandoria::audio {

/// The bus that everything passes through, streams included.
inline constexpr std::string_view kMasterBus = "bus:/";

/// Keeps a stream or a tap attached to its mixer. Once it is reset or gone, the callback is not running and will not
/// be called again. It may outlive the mixer.
using Attachment = std::shared_ptr<void>;

/// Mixes the game's sound to 48 kHz stereo.
///
/// Time passes only in `Mix` and `Advance`, which an `AudioOutput` calls from its own thread and a simulated clock
/// calls by hand. All else belongs to the main thread. Streams and taps are called on the mixing thread with the mixer
/// locked, so they must not call it, and nobody may call it while holding a lock that they take.
class Mixer {
public:
    /// Fills a silent block of one channel; what it leaves untouched stays silent.
    using StreamReader = std::function<void(std::span<float>)>;
    using Tap = std::function<void(std::span<const StereoFrame>)>;

    /// Renders nothing yet. Throws `std::invalid_argument` when an event names a bus that the bank lacks.
    explicit Mixer(SoundBank bank);
    ~Mixer();

    /// A stopped instance, or an invalid one when there is no such event.
    EventInstance CreateInstance(std::string_view path);
    /// Creates, starts and releases an instance. The handle may be dropped, or kept to move the sound.
    EventInstance PlayOneShot(std::string_view path, glm::vec3 position = {});
    /// `right` is the unit vector from the listener's left ear to the right one.
    void SetListener(glm::vec3 position, glm::vec3 right);

    /// The linear volume of a bus ("bus:/...") or a volume control ("vca:/..."). An unknown one reads as 0.
    float Volume(std::string_view path) const;
    void SetVolume(std::string_view path, float volume);

    /// Plays sound that the caller supplies straight into the master bus, past every volume control.
    [[nodiscard]] Attachment PlayStream(StreamReader read, float volume = 1);
    /// Shows `tap` the finished mix, block by block.
    [[nodiscard]] Attachment AddTap(Tap tap);

    /// Begins to render the bank on a thread of its own. Opening a device or adding a tap does this.
    void StartLoading();
    /// The same, but returns only when all is rendered.
    void FinishLoading();

    /// Writes the next frames. An instance whose event is not loaded yet waits, in the state `Starting`.
    void Mix(std::span<StereoFrame> output);
    /// Lets time pass unheard. Without a tap nothing is rendered or mixed: instances keep time and streams are drained.
    void Advance(double seconds);

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace vandoria::audio
