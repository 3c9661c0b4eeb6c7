/*
 * Registers the script that raises one of the caller's cards by a level. The price comes from the
 * card's rarity and present level; the copies are checked and the coins charged before the stack
 * is changed and saved. The reply lists the inventory as read back after the save.
 */
#include <algorithm>

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/api/Api.h"
#include "server/economy/Inventory.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr int kCopiesPastTheTable = 10;

struct UpgradePrice {
    int copies;
    int coins;
};

UpgradePrice PriceOfUpgrade(const GameData& data, const Stack& card) {
    const auto rules = data.cards.find(card.item->ItemId);
    if (rules == data.cards.end()) throw Invalid("This item cannot be upgraded");

    // The tables are indexed by the level being left, so a level 1 card reads entry 0.
    const size_t step = card.level - 1;
    const std::vector<int>& coins = data.upgradeCoins[rules->second.rarity];
    if (card.level >= rules->second.topLevel || step >= coins.size())
        throw Invalid("This card is at its highest level");
    return {step < data.upgradeCopies.size() ? data.upgradeCopies[step] : kCopiesPastTheTable, coins[step]};
}

void LevelUp(Call& call, const CardArgument& argument, CardLevelUpCloudReponse& reply) {
    const Inventory inventory(call);
    Stack card = inventory.RequireInstance(argument.ItemInstanceId);
    const UpgradePrice price = PriceOfUpgrade(call.data, card);
    if (card.copies < price.copies) throw Invalid("Not enough copies");

    reply.data.updatedGD = inventory.Charge(kCoins, price.coins);
    // One copy stays even when the price takes them all, since Save deletes a stack without
    // copies: 10 held at a price of 10 leaves 1.
    card.copies = std::max(1, card.copies - price.copies);
    reply.data.updatedLevel = ++card.level;
    inventory.Save(card);
    reply.data.updatedInventory = inventory.Instances();
}

}  // namespace

void ServeCardUpgrades(Api& api) {
    api.scripts.Add("cardLevelUpAndReturnInventory", LevelUp);
}

}  // namespace vandoria::server
