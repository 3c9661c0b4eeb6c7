#pragma once

#include <map>

#include "platform/lockstep/network/NetworkRunner.h"
#include "simulation/Soccer.h"

namespace vandoria::sim {

/// A scripted player at one end of an online match: for benchmarks and tests.
class PracticePeer {
public:
    /// The settings of a PracticeMatch, for two players.
    static RuntimeConfig Config(std::int32_t seed);

    PracticePeer(std::int32_t seed, int slot, std::unique_ptr<lockstep::Transport> transport);
    PracticePeer(const PracticePeer&) = delete;

    void Advance(double seconds);

    /// A little while after the verified frame has shown the end.
    bool IsOver() const;
    /// Whether the two reached the same final frames, and no checksum that they compared on the way differed.
    bool AgreesWith(const PracticePeer& other) const;

    lockstep::NetworkRunner<Soccer> runner;

private:
    Input Poll() const;

    bool desynced = false;
    /// Of the verified frames after the end, by tick.
    std::map<std::int32_t, std::uint64_t> finalChecksums;
};

}  // namespace vandoria::sim
