#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/lockstep/frame/BitStream.h"
#include "simulation/records/Types.h"

namespace vandoria::sim {

/// What a player brings to a match.
struct RuntimePlayer {
    std::optional<std::string> nickname;
    Stats GoalKeeper{};
    Stats Defender{};
    Stats Support{};
    Stats Sniper{};
    /// The match starts when every player's record has this set.
    bool enterMatch = false;

    void Serialize(lockstep::BitStream& stream);
    /// Throws std::length_error for a nickname that makes the record longer than 8,192 bytes.
    static lockstep::Bytes ToByteArray(RuntimePlayer player);
    /// Nothing for bytes that end early or hold fewer than five stats for a role.
    static std::optional<RuntimePlayer> FromByteArray(std::span<const std::uint8_t> bytes);

    bool operator==(const RuntimePlayer&) const = default;
};

}  // namespace vandoria::sim
