#pragma once

#include <string_view>

namespace vandoria {

/// What a prize's id stands for.
struct PrizeKind {
    enum class Type { LootBox, Coins, Gems, Item };

    static PrizeKind Of(std::string_view itemID);

    Type type = Type::Item;
    /// A box's tier, or how many coins or gems.
    int value = 0;
    /// Which of its type's pictures shows it.
    size_t picture = 0;
};

}  // namespace vandoria
