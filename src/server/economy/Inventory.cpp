/*
 * Reads and writes a player's stacks and balances straight in the database, with no cached state,
 * so each read sees the writes before it. Money goes through Credit or Charge into ChangeBalance,
 * which refuses overflow. Items go through Grant, which stores them with Keep and unpacks their
 * bundles by calling itself. To change a stack, read it, edit the copy and hand it to Save.
 */
#include "server/economy/Inventory.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr std::string_view kStoreClassPrefix = "store_";

void RequireAmount(const std::string& currency, int amount) {
    if (currency != kCoins && currency != kGems) throw Invalid("Unknown currency");
    // With negatives refused here, Charge cannot be used to add money, and its negation of the
    // amount cannot overflow.
    if (amount < 0) throw Invalid("An amount cannot be negative");
}

}  // namespace

int CheckedSum(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw Invalid("The amount is too large");
    return sum;
}

ItemInstance Stack::ToInstance() const {
    ItemInstance instance{.ItemId = item->ItemId,
                          .ItemInstanceId = instanceId,
                          .ItemClass = item->ItemClass,
                          .DisplayName = item->DisplayName,
                          .bundleContents = item->bundle.items,
                          .RemainingUses = copies};
    // Level 1 is left out of the custom data, so a reader must take a missing level as 1.
    if (level > 1) instance.CustomData["Level"] = std::to_string(level);
    return instance;
}

int Inventory::Balance(const std::string& currency) const {
    // A currency that the player never held has no row and counts as 0.
    return call.db.Value<int>("SELECT amount FROM balances WHERE player = ? AND currency = ?", player, currency)
        .value_or(0);
}

int Inventory::Credit(const std::string& currency, int amount) const {
    RequireAmount(currency, amount);
    return ChangeBalance(currency, amount);
}

void Inventory::Credit(const Amounts& amounts) const {
    for (const auto& [currency, amount] : amounts) Credit(currency, amount);
}

int Inventory::Charge(const std::string& currency, int amount) const {
    RequireAmount(currency, amount);
    // Checked before anything is written, so a refused charge leaves the balance as it was. A
    // charge of the whole balance is allowed and leaves 0.
    if (Balance(currency) < amount) throw Refusal(Status::Conflict, "InsufficientFunds", "Insufficient funds");
    return ChangeBalance(currency, -amount);
}

int Inventory::ChangeBalance(const std::string& currency, int change) const {
    const int balance = CheckedSum(Balance(currency), change);
    call.db.Run("REPLACE INTO balances (player, currency, amount) VALUES (?, ?, ?)", player, currency, balance);
    return balance;
}

std::vector<Stack> Inventory::Stacks() const {
    std::vector<Stack> stacks;
    for (const auto& [instance, itemId, copies, level] : call.db.Rows<std::string, std::string, int, int>(
             "SELECT instance, item, copies, level FROM stacks WHERE player = ? ORDER BY instance", player)) {
        const CatalogItem* item = call.data.FindItem(itemId);
        // Collectibles live in catalogues of their own. The main one is asked first and wins if
        // both know the id.
        if (!item) item = call.data.FindCollectible(itemId);
        if (item) stacks.push_back({item, instance, copies, level});
    }
    return stacks;
}

std::optional<Stack> Inventory::FindByItem(const std::string& itemId) const {
    for (const Stack& stack : Stacks()) {
        if (stack.item->ItemId == itemId) return stack;
    }
    return std::nullopt;
}

Stack Inventory::RequireInstance(const std::string& instanceId) const {
    // Only this player's stacks are searched, so another player's instance id is refused just like
    // an unknown one.
    for (const Stack& stack : Stacks()) {
        if (stack.instanceId == instanceId) return stack;
    }
    throw NotFound("You do not own this card");
}

void Inventory::Grant(const std::string& itemId, int copies) const {
    const CatalogItem* item = call.data.FindItem(itemId);
    if (!item) throw NotFound("Item not found");
    Grant(*item, copies);
}

void Inventory::Grant(const CatalogItem& item, int copies) const {
    // A store's wrapping leaves no stack, but its contents are still handed out below.
    if (!item.ItemClass.starts_with(kStoreClassPrefix)) Keep(item, copies);
    // The bundle is unpacked once for each copy: 2 copies of a pack that lists one card and 50
    // coins give 2 of the card and 100 coins. A bundle must not lead back to its own item, or the
    // recursion would not end.
    for (int copy = 0; copy < copies; ++copy) {
        for (const std::string& id : item.bundle.items) Grant(id);
        Credit(item.bundle.currencies);
    }
}

void Inventory::Keep(const CatalogItem& item, int copies) const {
    const bool unique = item.ItemClass == kTeamClass || item.ItemClass == kCollectibleClass;
    const auto held =
        call.db.Value<int>("SELECT copies FROM stacks WHERE player = ? AND item = ?", player, item.ItemId);
    // The statement writes the new total, not the difference: 3 held and 5 granted stores 8. On a
    // conflict only the copies change, so a card keeps its level and instance id when more of it
    // arrive.
    call.db.Run("INSERT INTO stacks (player, item, copies) VALUES (?, ?, ?3) ON CONFLICT DO UPDATE SET copies = ?3",
                player, item.ItemId, unique ? 1 : CheckedSum(held.value_or(0), copies));
}

void Inventory::Save(const Stack& stack) const {
    if (stack.copies == 0) {
        call.db.Run("DELETE FROM stacks WHERE instance = ?", stack.instanceId);
    } else {
        // The row is found by its instance id alone, so the stack should be one read through this
        // player's inventory.
        call.db.Run("UPDATE stacks SET copies = ?, level = ? WHERE instance = ?", stack.copies, stack.level,
                    stack.instanceId);
    }
}

std::vector<ItemInstance> Inventory::Instances() const {
    std::vector<ItemInstance> instances;
    for (const Stack& stack : Stacks()) instances.push_back(stack.ToInstance());
    return instances;
}

InventoryResult Inventory::Snapshot() const {
    return {.items = Instances(), .balances = {{kCoins, Balance(kCoins)}, {kGems, Balance(kGems)}}};
}

}  // namespace vandoria::server
