#pragma once

#include <cstdint>

namespace vandoria::lockstep {

/// Names an entity of a frame, and the same one in every copy of it. All zero names none.
struct EntityRef {
    std::int32_t index = 0;
    std::int32_t version = 0;

    explicit constexpr operator bool() const { return *this != EntityRef{}; }
    friend constexpr bool operator==(EntityRef, EntityRef) = default;
};

/// Names a player's slot.
struct PlayerRef {
    /// The slot plus one; 0 names no player.
    std::int32_t stored = 0;

    static constexpr PlayerRef FromIndex(int index) { return {index + 1}; }
    constexpr int Index() const { return stored - 1; }

    explicit constexpr operator bool() const { return stored != 0; }
    friend constexpr bool operator==(PlayerRef, PlayerRef) = default;
};

/// Names an asset: read-only data that every client has, and that a frame therefore need not hold.
using AssetId = std::int64_t;

}  // namespace vandoria::lockstep
