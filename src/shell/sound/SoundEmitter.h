#pragma once

#include <string>

#include "platform/audio/EventInstance.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Plays one sound event from where its object is. What it played last fades out when it is destroyed.
class SoundEmitter : public Component {
public:
    explicit SoundEmitter(std::string eventPath, bool playOnEnable = false)
        : eventPath(std::move(eventPath)), playOnEnable(playOnEnable) {}

    /// An earlier playing runs to its end, so stop a loop before playing it again.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// For what it played last.
    void SetParameter(std::string_view name, float value);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    std::string eventPath;
    bool playOnEnable;
    audio::EventInstance instance;
};

}  // namespace vandoria
