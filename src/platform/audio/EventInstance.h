#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

namespace vandoria::audio {

class Voice;

enum class PlaybackState { Stopped, Starting, Playing, Stopping };
enum class StopMode { AllowFadeOut, Immediate };

/// A handle to one playing of an event; copies name the same one. It is valid from `Mixer::CreateInstance` until it is
/// both released and stopped, or the mixer goes. Every call on an invalid handle is harmless.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(std::weak_ptr<Voice> voice) : voice(std::move(voice)) {}

    bool IsValid() const;
    PlaybackState State() const;

    /// Plays from the beginning, also when it is already playing.
    void Start() const;
    void Stop(StopMode mode = StopMode::AllowFadeOut) const;
    /// Lets the mixer forget the instance once it has stopped. A loop that is released but not stopped plays on.
    void Release() const;

    /// Parameters start at 0. One that the event does not have is ignored.
    void SetParameter(std::string_view name, float value) const;
    void SetPosition(glm::vec3 position) const;

private:
    template <class Action>
    void IfValid(Action action) const;

    std::weak_ptr<Voice> voice;
};

}  // namespace vandoria::audio
