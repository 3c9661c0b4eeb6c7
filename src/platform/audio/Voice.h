#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/EventInstance.h"
#include "platform/audio/Playhead.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Random.h"

namespace vandoria::audio {

/// The most that a volume changes in one frame: quick, but no click.
inline constexpr float kVolumeStep = 1.0f / FramesIn(0.01);

/// What the voices of one mixer share. The mutex guards all of it, the voices too.
struct Stage {
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    glm::vec3 listenerPosition{0, 0, 0};
    glm::vec3 listenerRight{1, 0, 0};
    Random random{1};
    uint64_t starts = 0;
};

/// The mixer's side of an `EventInstance`.
class Voice {
public:
    Voice(Stage& stage, Sound& sound);

    std::mutex& Mutex() const { return stage.mutex; }
    PlaybackState State() const { return state; }
    bool IsSpent() const { return released && state == PlaybackState::Stopped; }

    void Start();
    void Stop(StopMode mode);
    void Release() { released = true; }
    void SetParameter(std::string_view name, float value);
    void SetPosition(glm::vec3 newPosition) { position = newPosition; }

    /// Adds the next frames to `block`.
    void Mix(std::span<StereoFrame> block);
    void Skip(size_t frames);

private:
    bool IsRunning() const { return state == PlaybackState::Starting || state == PlaybackState::Playing; }
    bool IsSounding() const { return state == PlaybackState::Playing || state == PlaybackState::Stopping; }
    void StopOldestBeyondLimit();
    StereoFrame TargetGain() const;
    StereoFrame NextFrame();
    void Fade(size_t frames);
    void UpdateState();

    Stage& stage;
    Sound& sound;
    std::vector<Playhead> playheads;
    PlaybackState state = PlaybackState::Stopped;
    bool released = false;
    uint64_t startOrder = 0;
    glm::vec3 position{0, 0, 0};
    StereoFrame gain;
    float fade = 0;
    float fadeStep = 0;
};

}  // namespace vandoria::audio
