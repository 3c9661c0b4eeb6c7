#pragma once

#include <algorithm>
#include <cstddef>

namespace vandoria::lockstep {

/// Holds one direction of a link to a budget. Small packets leave with every tick; large ones, which repeat many
/// inputs on a slow link, leave less often.
class SendPacer {
public:
    void Pass(double seconds) {
        credit = std::min(credit + seconds * kBytesPerSecond, kBurstBytes);
        silence += seconds;
    }

    bool IsDue(bool hasNews) const { return credit >= 0 && (hasNews || silence >= kLongestSilence); }

    /// Whether the next packet is one of the few that repeat a checkpoint.
    bool IsCheckpointDue() const { return sent % kPacketsPerCheckpoint == 0; }

    void Spend(std::size_t packetBytes) {
        credit -= static_cast<double>(packetBytes + kHeaderBytes);
        silence = 0;
        ++sent;
    }

    /// What IP, UDP and the relay's transport add to a packet.
    static constexpr std::size_t kHeaderBytes = 20 + 8 + 12;

private:
    static constexpr double kBytesPerSecond = 5500;
    static constexpr double kBurstBytes = 300;
    static constexpr double kLongestSilence = 0.04;
    static constexpr unsigned kPacketsPerCheckpoint = 8;

    double credit = kBurstBytes;
    double silence = kLongestSilence;
    unsigned sent = 0;
};

}  // namespace vandoria::lockstep
