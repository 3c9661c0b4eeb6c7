/*
 * Turns the match settings and a player's record into bytes and back. Each record has one
 * Serialize that serves both directions, so the field order there is the byte format, and a change
 * to it makes bytes written earlier unreadable.
 */
#include <stdexcept>

#include "simulation/records/RuntimeConfig.h"
#include "simulation/records/RuntimePlayer.h"

namespace vandoria::sim {
namespace {

constexpr std::size_t kLargestConfig = 1024;
constexpr std::size_t kLargestPlayer = 8192;

// The record is taken by reference because Serialize may change it; the ToByteArray functions pass
// their own copy, so the caller's record stays as it was.
lockstep::Bytes Write(auto& record, std::size_t capacity) {
    auto stream = lockstep::BitStream::Writer(capacity);
    record.Serialize(stream);
    if (stream.Failed()) throw std::length_error("the record does not fit in " + std::to_string(capacity) + " bytes");
    return stream.Written();
}

template <class Record>
std::optional<Record> Read(std::span<const std::uint8_t> bytes) {
    auto stream = lockstep::BitStream::Reader(bytes);
    Record record;
    record.Serialize(stream);
    // Failure is checked once, after all the fields, so a half-filled record is dropped here and
    // never reaches the caller.
    if (stream.Failed()) return std::nullopt;
    return record;
}

}  // namespace

void RuntimeConfig::Serialize(lockstep::BitStream& stream) {
    // Refreshed before the stream runs, so a writer sends the current `mstate`. On reading, the
    // value from the bytes replaces it.
    matchstate = static_cast<std::int32_t>(mstate);
    stream.SerializeAll(Seed, Map, SimulationConfig, MatchDuration, speedOverall, unitStat, maxStat,
                        speedPossesMultiplier, minDistPossession, powMod, keeperMod, stunTime, fallTime, matchstate,
                        intermissionTimer, isLocal, isTutorial, MaxBallSpeed, AirStrikeRange, BotGoalKeeper,
                        BotDefender, BotSupport, BotSniper);
}

lockstep::Bytes RuntimeConfig::ToByteArray(RuntimeConfig config) {
    return Write(config, kLargestConfig);
}

std::optional<RuntimeConfig> RuntimeConfig::FromByteArray(std::span<const std::uint8_t> bytes) {
    return Read<RuntimeConfig>(bytes);
}

void RuntimePlayer::Serialize(lockstep::BitStream& stream) {
    stream.SerializeAll(nickname, GoalKeeper, Defender, Support, Sniper, enterMatch);
}

lockstep::Bytes RuntimePlayer::ToByteArray(RuntimePlayer player) {
    return Write(player, kLargestPlayer);
}

std::optional<RuntimePlayer> RuntimePlayer::FromByteArray(std::span<const std::uint8_t> bytes) {
    return Read<RuntimePlayer>(bytes);
}

}  // namespace vandoria::sim
