#pragma once

#include "platform/base/Json.h"

namespace vandoria {

struct TrophyPrize {
    /// A loot box, an amount of coins or gems, or a catalogue item.
    std::string itemID;
    /// The prestige from which it can be claimed.
    int TrophyNeeded = 0;
    /// Claimed.
    bool unlocked = false;

    void Describe(JsonCursor& json) { json("itemID", itemID)("TrophyNeeded", TrophyNeeded)("unlocked", unlocked); }
};

/// The whole ladder of prizes, or those that a player has claimed.
struct TrophyRoad {
    /// Copies of a road share their prizes, so all of them see a claim. No entry is null.
    std::vector<std::shared_ptr<TrophyPrize>> prizes;

    void Describe(JsonCursor& json) {
        json("prizes", prizes);
        if (json.IsReading()) std::erase(prizes, nullptr);
    }
};

}  // namespace vandoria
