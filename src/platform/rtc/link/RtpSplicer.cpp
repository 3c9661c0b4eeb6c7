/*
 * Rewrites an RTP header in place so that successive sources continue one numbering: shifts,
 * recomputed when the source changes, are added to sequence and time, and the SSRC is replaced.
 */
#include "platform/rtc/link/RtpSplicer.h"

#include <gst/gst.h>

namespace vandoria::rtc {
namespace {

constexpr size_t kSequenceAt = 2;
constexpr size_t kTimeAt = 4;
constexpr size_t kSsrcAt = 8;
constexpr size_t kHeaderSize = 12;

}  // namespace

bool RtpSplicer::Splice(std::span<uint8_t> packet, TimePoint now) {
    if (packet.size() < kHeaderSize) return false;
    const uint16_t sequence = GST_READ_UINT16_BE(&packet[kSequenceAt]);
    const uint32_t time = GST_READ_UINT32_BE(&packet[kTimeAt]);
    const uint32_t source = GST_READ_UINT32_BE(&packet[kSsrcAt]);

    if (sender && sender != source) {
        const double pause = std::chrono::duration<double>(now - lastSeen).count();
        // Unsigned wrap-around lets the shift go either way. If the last sequence out was 500 and
        // the new source starts at 40, the shift is 461, and 40 leaves as 501.
        sequenceShift = lastSequence + 1 - sequence;
        timeShift = lastTime + static_cast<uint64_t>(pause * clockRate) - time;
    }
    sender = source;
    lastSequence = sequence + sequenceShift;
    lastTime = time + timeShift;
    lastSeen = now;

    GST_WRITE_UINT16_BE(&packet[kSequenceAt], lastSequence);
    GST_WRITE_UINT32_BE(&packet[kTimeAt], lastTime);
    GST_WRITE_UINT32_BE(&packet[kSsrcAt], ssrc);
    return true;
}

}  // namespace vandoria::rtc
