#pragma once

#include <array>

namespace vandoria {

/// A box's tier: the last digit of its item id.
enum class LootBoxesType { BRONZE, SILVER, GOLD, BLACK };

/// Unopened boxes by tier.
using LootBoxCounts = std::array<int, 4>;

}  // namespace vandoria
