/*
 * Works out a prize's type, value and picture from words and numbers inside its id. Loot boxes are
 * tested first, then coins, then gems, and an id that matches none is a plain item.
 */
#include "progression/trophyroad/PrizeKind.h"

#include <span>

#include "platform/base/Strings.h"

namespace vandoria {
namespace {

using enum PrizeKind::Type;

constexpr const char* kTierWords[] = {"silver", "gold", "black"};
constexpr int kCoinAmounts[] = {10, 50, 100, 150, 200};
constexpr int kGemAmounts[] = {10, 25, 50};
constexpr PrizeKind kFewestCoins{Coins, 5};
constexpr PrizeKind kFewestGems{Gems, 1};

PrizeKind BoxOf(std::string_view id) {
    // Tries the highest tier first, by digit or by word. "lootbox_gold" fails at 3 and stops at 2;
    // with no match the tier ends at 0.
    int tier = std::ssize(kTierWords);
    while (tier > 0 && !Contains(id, std::to_string(tier)) && !ContainsIgnoringCase(id, kTierWords[tier - 1])) --tier;
    return {LootBox, tier, static_cast<size_t>(tier)};
}

// The last match counts, as "+100" also holds "+10".
PrizeKind CurrencyOf(std::string_view id, PrizeKind kind, std::span<const int> amounts) {
    // "+100Coins" first becomes 10 and then 100 with picture 2. Without a match the smallest
    // amount stays, with picture 0.
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (Contains(id, "+" + std::to_string(amounts[i]))) kind = {kind.type, amounts[i], i};
    }
    return kind;
}

}  // namespace

PrizeKind PrizeKind::Of(std::string_view itemID) {
    if (ContainsIgnoringCase(itemID, "lootbox")) return BoxOf(itemID);
    if (Contains(itemID, "Coins")) return CurrencyOf(itemID, kFewestCoins, kCoinAmounts);
    if (Contains(itemID, "Gems")) return CurrencyOf(itemID, kFewestGems, kGemAmounts);
    return {};
}

}  // namespace vandoria
