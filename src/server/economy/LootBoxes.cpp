/*
 * Opens loot boxes and grants them on request. Opening uses up one box, draws coins, gems and
 * cards from the drop table of its tier, and credits them. The reply tells new cards from further
 * copies of cards already held, and ends with the inventory after all of it.
 */
#include <numeric>

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/api/Api.h"
#include "server/economy/Grants.h"
#include "server/economy/Inventory.h"

namespace vandoria::server {

using namespace online;

namespace {

std::string RequireTier(const LootBoxArgument& argument) {
    if (argument.lootBoxLevel < 0 || argument.lootBoxLevel >= kLootBoxTiers) throw Invalid("There is no such loot box");
    return LootBoxId(argument.lootBoxLevel);
}

int Draw(Random& random, Span span) {
    // Range stops short of its upper bound, so the 1 added lets the span's own maximum be drawn.
    return random.Range(span.min, span.max + 1);
}

int DrawRarity(Random& random, const std::vector<int>& weights) {
    // The lot falls in one weight's share of the sum. With weights 70, 25 and 5, a lot of 80
    // passes the first, leaving 10, and stops at rarity 1. The lot is below the sum, so the loop
    // ends within the weights; a weight of 0 is never drawn.
    int lot = random.Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int rarity = 0;
    while (lot >= weights[rarity]) lot -= weights[rarity++];
    return rarity;
}

/// Copies by item id; a card drawn twice is shown once.
std::map<std::string, int> DrawCards(Call& call, const DropTable& table) {
    Random& random = call.world.random;
    std::map<std::string, int> cards;
    for (int draw = 0; draw < table.draws; ++draw) {
        const std::vector<std::string>& pool = call.data.cardsByRarity[DrawRarity(random, table.rarityWeights)];
        const std::string& card = pool[random.Range(0, static_cast<int>(pool.size()))];
        // Summing here means that CreditCard sees each card once. Otherwise a new card's second
        // draw would be reported as further copies.
        cards[card] += Draw(random, table.copies);
    }
    return cards;
}

void CreditCard(const Inventory& inventory, const std::string& id, int copies, OpenedLootBox& loot) {
    inventory.Grant(id, copies);
    const Stack card = inventory.FindByItem(id).value();
    // After the grant, a total equal to the grant means that none were held before: 5 of 5 is new,
    // 5 of 8 is not.
    if (card.copies == copies) {
        loot.newCards.push_back(card.ToInstance());
    } else {
        loot.newExperienceCards.push_back({card.ToInstance(), copies});
    }
}

/// Boxes are bought, or are trophy-road prizes.
void GrantLootBox(Call& call, const LootBoxArgument& argument) {
    const std::string box = RequireTier(argument);
    Inventory(call).Grant(box);
    if (!BelievesClients(call) && !ClaimPrize(call, box)) throw NotEarned();
}

void OpenLootBox(Call& call, const LootBoxArgument& argument, OpenLootboxCloudReponse& reply) {
    const Inventory inventory(call);
    std::optional<Stack> boxes = inventory.FindByItem(RequireTier(argument));
    if (!boxes) throw NotFound("You have no such loot box");
    --boxes->copies;
    // Saving the last box deletes its row; the item pointer used below still leads to the
    // catalogue's entry.
    inventory.Save(*boxes);

    const DropTable& table = call.data.dropTables.at(boxes->item->ItemId);
    OpenedLootBox& loot = reply.data;
    loot.newCoins = Draw(call.world.random, table.coins);
    loot.newGems = Draw(call.world.random, table.gems);
    inventory.Credit({{kCoins, loot.newCoins}, {kGems, loot.newGems}});
    for (const auto& [id, copies] : DrawCards(call, table)) CreditCard(inventory, id, copies, loot);
    loot.updatedInventory = inventory.Instances();
}

}  // namespace

void ServeLootBoxes(Api& api) {
    api.scripts.Add("debugGrantLootbox", GrantLootBox);
    api.scripts.Add("openLootbox", OpenLootBox);
}

}  // namespace vandoria::server
