#pragma once

#include <atomic>
#include <string>

#include "platform/rtc/link/Lanes.h"
#include "platform/rtc/link/Pipeline.h"

namespace vandoria::server {

/// Turns a publisher's packets into 1280x720 H.264 and AAC, and sends them to one RTMP address.
class Restreamer {
public:
    Restreamer(rtc::Lane video, const std::string& target);

    void Send(rtc::Lane lane, rtc::Bytes packet);
    /// The reason is withheld, as it may quote the address, which holds the streamer's key.
    bool HasFailed() const { return pipeline.Failure().has_value(); }

private:
    const rtc::Lane video;
    std::atomic<bool> pictureSeen = false;
    rtc::Pipeline pipeline;
};

}  // namespace vandoria::server
