#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace vandoria::rtc {

/// Makes the packets of one sender after another look like a single stream, as a receiver expects of a lane.
class RtpSplicer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    RtpSplicer(uint32_t ssrc, int clockRate) : ssrc(ssrc), clockRate(clockRate) {}

    uint32_t Ssrc() const { return ssrc; }

    /// Rewrites the header. A sender's own gaps are kept, so that a loss still shows. False when it is no packet.
    bool Splice(std::span<uint8_t> packet, TimePoint now);

private:
    uint32_t ssrc;
    int clockRate;
    std::optional<uint32_t> sender;
    uint16_t sequenceShift = 0;
    uint32_t timeShift = 0;
    uint16_t lastSequence = 0;
    uint32_t lastTime = 0;
    TimePoint lastSeen;
};

}  // namespace vandoria::rtc
