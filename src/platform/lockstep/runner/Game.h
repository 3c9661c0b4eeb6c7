#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lockstep/frame/BitStream.h"
#include "platform/lockstep/frame/Checksum.h"

namespace vandoria::lockstep {

/// All that a runner knows of a game. Every function depends on its arguments alone and appends the events it raises,
/// so a frame is saved by copying it, compared with Checksum(), and a tick may be run any number of times.
template <class G>
concept Game = PlainState<typename G::Frame> && std::regular<typename G::Input> &&
    std::equality_comparable<typename G::Event> &&
    requires(const typename G::Config& config, typename G::Frame& frame, typename G::Input& input,
             std::span<const typename G::Input> inputs, std::vector<typename G::Event>& events,
             std::span<const std::uint8_t> bytes, BitStream& stream, int count, int player) {
    { G::kMaxPlayers } -> std::convertible_to<int>;
    { G::kTicksPerSecond } -> std::convertible_to<int>;

    /// The last tick that was run; 0 in a new frame.
    { frame.tick } -> std::convertible_to<std::int32_t>;
    /// The wire form. A default input is the neutral one.
    input.Serialize(stream);

    /// Builds the frame of tick 0 for `count` players.
    { G::Start(config, count, events) } -> std::same_as<typename G::Frame>;
    /// Hands over a player's record, before the tick it arrives on. False, and no change, for a malformed one.
    { G::SetPlayerData(frame, player, bytes, events) } -> std::same_as<bool>;
    /// Runs the next tick with one input for each player, in slot order.
    G::Step(frame, inputs, events);
    /// A synced event waits until its tick is verified. Any other is delivered when first predicted, and is known
    /// again in a re-run by its tick and its value.
    { G::IsSynced(events.front()) } -> std::same_as<bool>;
};

}  // namespace vandoria::lockstep
