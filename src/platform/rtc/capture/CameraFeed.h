#pragma once

#include <memory>
#include <string>

#include "platform/rtc/capture/LatestFrame.h"
#include "platform/rtc/capture/MediaSystem.h"

namespace vandoria::rtc {

/// A running camera, at 30 frames a second, from `MediaSystem::ShareCamera`. It stops with its last user. One that
/// fails gives way to the portrait.
class CameraFeed {
public:
    CameraFeed(MediaSystem& system, const std::string& id, int width, int height);
    /// One that opens nothing and shows nothing, for a camera that the player has not allowed.
    CameraFeed() = default;

    /// Puts the newest frame into `texture`, upright. False when there is nothing new, as before the first frame.
    bool Draw(Texture& texture) const { return frame->CopyTo(texture); }

private:
    std::shared_ptr<LatestFrame> frame = std::make_shared<LatestFrame>();
    Job job;
};

}  // namespace vandoria::rtc
