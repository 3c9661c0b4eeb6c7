#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Texture.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Plays a clip, which is a series of pictures, from the moment it is enabled.
class VideoPlayer : public Component {
public:
    bool IsPlaying() const { return IsLive() && !frames.empty() && (loops || FramesPlayed() < frames.size()); }
    /// None unless it is playing.
    TexturePtr CurrentFrame() const { return IsPlaying() ? frames[FramesPlayed() % frames.size()] : nullptr; }

    std::vector<TexturePtr> frames;
    float framesPerSecond = 24;
    bool loops = false;

private:
    void OnEnable() override { startedAt = Time::Now(); }
    size_t FramesPlayed() const { return static_cast<size_t>((Time::Now() - startedAt) * framesPerSecond); }

    double startedAt = 0;
};

}  // namespace vandoria
