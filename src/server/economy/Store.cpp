/*
 * Serves balances, catalogues, stores and purchases, and grants what a client asks for. A purchase
 * runs from the listed price through the charge to the grant, then notes the drop that a pack
 * owes; GrantItem can later settle it. Unless the services believe clients, a requested grant must
 * be matched by a claim or debt recorded through Grants, or NotEarned is thrown. SyncCollectibles
 * instead works from the assignments and the caller's prestige.
 */
#include <algorithm>

#include <fmt/core.h>

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/api/Api.h"
#include "server/economy/Grants.h"
#include "server/economy/Inventory.h"
#include "server/leaderboards/Leaderboards.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr size_t kMostCopiesAtOnce = 100;

InventoryResult GetInventory(Call& call, const InventoryRequest&) {
    return Inventory(call).Snapshot();
}

/// What the game adds is a match's reward or a trophy-road prize, such as "Coins+50".
BalanceResult AddCurrency(Call& call, const AddCurrencyRequest& request) {
    const Inventory inventory(call);
    const int balance = inventory.Credit(request.currency, request.amount);
    // Credit has already refused currencies other than coins and gems, so what is not coins here
    // is gems.
    const bool coins = request.currency == kCoins;
    // The trials stop at the first that succeeds. A prize of exactly this amount is claimed before
    // the matches are drawn on, so one request never uses up both.
    if (!BelievesClients(call) && !ClaimPrize(call, fmt::format("{}+{}", coins ? "Coins" : "Gems", request.amount)) &&
        !DrawFromMatches(call, coins ? Earning::Coins : Earning::Gems, request.amount)) {
        throw NotEarned();
    }
    return {request.currency, balance, request.amount};
}

CatalogResult GetCatalog(Call& call, const CatalogRequest& request) {
    // An empty version asks for the main catalogue; any other must name a collectible one.
    if (request.version.empty()) return {call.data.catalog};
    if (!call.data.collectibleCatalogs.contains(request.version)) throw NotFound("Catalogue not found");
    return {call.data.collectibleCatalogs.at(request.version)};
}

StoreResult GetStore(Call& call, const StoreRequest& request) {
    if (!call.data.stores.contains(request.storeId)) throw NotFound("Store not found");
    return call.data.stores.at(request.storeId);
}

Amounts ListedPrices(Call& call, const PurchaseRequest& request) {
    // Without a store the catalogue's own prices hold. With one, only that store's listing counts,
    // even if the catalogue prices the item too.
    if (request.StoreId.empty()) {
        if (const CatalogItem* item = call.data.FindItem(request.ItemId)) return item->prices;
    } else {
        for (const StoreItem& item : GetStore(call, {request.StoreId}).items) {
            if (item.ItemId == request.ItemId) return item.prices;
        }
    }
    throw NotFound("Item not found");
}

/// The store page looks each refusal's text up as a term, in lower case: a new text needs its translation.
InventoryResult Purchase(Call& call, const PurchaseRequest& request) {
    const Amounts prices = ListedPrices(call, request);
    const auto price = prices.find(request.VirtualCurrency);
    // The client's price must equal the listed one, so a player who saw an outdated price is
    // refused and not charged a different sum.
    if (price == prices.end() || price->second != request.Price) {
        throw Refusal(Status::Conflict, "WrongPrice", "Wrong price");
    }
    const Inventory inventory(call);
    // Charging comes first, so a caller short of funds is refused before any item is granted.
    inventory.Charge(request.VirtualCurrency, request.Price);
    inventory.Grant(request.ItemId);
    // Grant throws for an id that the main catalogue lacks, so the lookup here finds the item.
    OweDrop(call, *call.data.FindItem(request.ItemId));
    return inventory.Snapshot();
}

/// A trophy-road prize, or the item that a bought pack owes.
void RequireEarned(Call& call, const std::string& itemId) {
    // A due prize is claimed first, which leaves an owed drop of the same item for a later
    // request.
    if (!BelievesClients(call) && !ClaimPrize(call, itemId) && !CollectDrop(call, itemId)) throw NotEarned();
}

void GrantItem(Call& call, const GrantItemArgument& argument) {
    Inventory(call).Grant(argument.CatalogID);
    RequireEarned(call, argument.CatalogID);
}

void GrantTeam(Call& call, const GrantTeamArgument& argument) {
    const CatalogItem* team = call.data.FindItem(argument.TeamCatalogID);
    if (!team || team->ItemClass != kTeamClass) throw NotFound("Team not found");
    Inventory(call).Grant(*team);
    RequireEarned(call, team->ItemId);
}

/// The hero path's reward, once.
void GrantCopies(Call& call, const GrantCopiesArgument& argument) {
    if (argument.playerId != call.player) throw Forbidden("Items can be granted only to the caller");
    // The limit comes before the loop, since each id costs database work of its own.
    if (argument.itemIds.size() > kMostCopiesAtOnce) throw Invalid("That is too many items at once");
    for (const std::string& id : argument.itemIds) Inventory(call).Grant(id);
    // The whole list must fit the reward: one other item among them, or more copies than it gives,
    // fails the claim.
    if (!BelievesClients(call) && !ClaimHeroPathReward(call, argument.itemIds)) throw NotEarned();
}

void SyncCollectibles(Call& call, const Empty&) {
    const int prestige = ScoreOf(call, kPrestigeStatistic).value_or(0);
    for (const CollectibleAssignment& assignment : call.data.assignments) {
        // An assignment without a prestige threshold is earned by no score and reaches only the
        // players it names. With a threshold of 500, a prestige of 500 is enough.
        const bool earned = assignment.prestige && prestige >= *assignment.prestige;
        if (earned || std::ranges::count(assignment.players, call.player)) {
            // The item is passed itself because granting by id searches only the main catalogue.
            // Keep holds the collectible class at one copy, so syncing again does not pile them
            // up.
            Inventory(call).Grant(*call.data.FindCollectible(assignment.item));
        }
    }
}

}  // namespace

void ServeStore(Api& api) {
    api.Serve(GetInventory);
    api.Serve(AddCurrency);
    api.Serve(GetCatalog);
    api.Serve(GetStore);
    api.Serve(Purchase);
    api.scripts.Add("GrantItem", GrantItem);
    api.scripts.Add("GrantTeam", GrantTeam);
    api.functions.Add("GrantItemCopies", GrantCopies);
    api.functions.Add("SyncPlayerNftsClient", SyncCollectibles);
}

}  // namespace vandoria::server
