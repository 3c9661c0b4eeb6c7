#pragma once

#include <chrono>
#include <functional>

#include "platform/online/relay/client/RelayClient.h"
#include "simulation/practice/PracticePeer.h"

namespace vandoria::bench {

/// One side of a practice match through the relay, which notes whether the relay ever kept it waiting.
class RelayPlayer {
public:
    /// Joins a random match. Throws std::runtime_error when it finds no room.
    RelayPlayer(const online::RelaySettings& access, int match, int slot);
    /// Makes that room in slot 0, joins it in slot 1; `Refusal()` tells why it is in none.
    RelayPlayer(const online::RelaySettings& access, int match, int slot, const std::string& roomName);

    /// Runs the match on by that much real time.
    void Play(double seconds);
    /// Whether no tick ever waited or went missing, and at least `leastTicks` were verified.
    bool WasServed(int leastTicks) const;
    std::optional<online::RelayError> Refusal() const { return refusal; }

private:
    void Settle();

    online::RelayClient client;
    sim::PracticePeer peer;
    bool hasStalled = false;
    std::optional<online::RelayError> refusal;
};

/// The length of a tick in real time.
inline constexpr auto kTickTime = std::chrono::microseconds(std::chrono::seconds(1)) / sim::kTicksPerSecond;

/// How long the benchmarks' relay matches are played, and the ticks that a runner must have been served in that time
/// for its match to count as held: the start takes a few round trips.
inline constexpr auto kPlayTime = std::chrono::seconds(20);
inline constexpr int kLeastTicks = (kPlayTime - std::chrono::seconds(1)) / kTickTime;

/// Calls `play` once a tick for `length` of real time, with the seconds since its last call.
void PlayInRealTime(std::chrono::steady_clock::duration length, const std::function<void(double seconds)>& play);

}  // namespace vandoria::bench
