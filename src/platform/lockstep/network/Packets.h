#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/lockstep/network/Codec.h"

// Every packet says all that its receiver has not acknowledged, so any of them may be lost.
namespace vandoria::lockstep {

/// How many ticks a runner may guess beyond its verified frame.
inline constexpr int kPredictionWindow = 40;
/// An input that is read before one tick counts this many ticks later.
inline constexpr int kInputDelay = 2;
inline constexpr int kMostTicksInPacket = 240;

/// An input's wire form, which only the game understands. The empty one is the neutral input.
struct PackedInput {
    static constexpr int kSizeBits = 5;
    static constexpr std::size_t kCapacity = (1 << kSizeBits) - 1;

    std::uint8_t size = 0;
    std::array<std::uint8_t, kCapacity> bytes{};

    bool operator==(const PackedInput&) const = default;
};

/// Stands for a runner's own input on the way back to it: the input counted as it was sent.
inline constexpr PackedInput kAsSent = {.size = 1};

/// One player's inputs of consecutive ticks. Each travels as its difference from the one before.
struct InputRun {
    std::vector<PackedInput> inputs;

    void Serialize(BitStream& stream);
};

/// The checksum of a verified frame.
struct Checkpoint {
    std::int32_t tick = 0;
    std::uint64_t checksum = 0;

    void Describe(Codec& codec) { codec(tick, checksum); }
};

/// From a runner, until the match starts: this player has loaded.
struct ReadyPacket {
    Bytes config;
    Bytes record;

    void Describe(Codec& codec) { codec(config, record); }
};

/// From a runner: its inputs from `firstTick` on.
struct InputPacket {
    /// The last sealed tick that it has.
    std::int32_t received = 0;
    std::int32_t firstTick = 0;
    InputRun run;
    std::optional<Checkpoint> checkpoint;

    void Describe(Codec& codec) { codec(received, firstTick, run, checkpoint); }
};

/// To a runner, until its first InputPacket: everyone has loaded.
struct StartPacket {
    std::uint8_t slot = 0;
    Bytes config;
    std::vector<Bytes> records;

    void Describe(Codec& codec) { codec(slot, config, records); }
};

/// To a runner: the final inputs of every slot from `firstTick` on.
struct SealedPacket {
    /// The last tick of this player's that has arrived, in time or not.
    std::int32_t heard = 0;
    /// By how many ticks the others were ahead when it did.
    std::int8_t lag = 0;
    std::int32_t firstTick = 0;
    std::vector<InputRun> runs;
    /// Another player's.
    std::optional<Checkpoint> checkpoint;

    void Describe(Codec& codec) { codec(heard, lag, firstTick, runs, checkpoint); }
};

using RunnerPacket = std::variant<ReadyPacket, InputPacket>;
using SequencerPacket = std::variant<StartPacket, SealedPacket>;

}  // namespace vandoria::lockstep
