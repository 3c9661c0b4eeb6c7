#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace vandoria::online {

inline constexpr char kCoins[] = "GD";
inline constexpr char kGems[] = "GE";

inline constexpr char kTeamClass[] = "TeamInfo";
inline constexpr char kCardClass[] = "SoccerPlayerInfo";
inline constexpr char kCollectibleClass[] = "SoccerNftPlayerInfo";
inline constexpr char kLootBoxClass[] = "LootBox";

/// Currency code to amount.
using Amounts = std::map<std::string, int>;

/// What comes with an item. An id is listed once for each copy.
struct Bundle {
    std::vector<std::string> items;
    Amounts currencies;

    void Describe(JsonCursor& json) { json("items", items)("currencies", currencies); }
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    /// Empty or JSON text, as `CustomData` is; the class says of which record.
    std::string Description;
    std::string CustomData;
    std::vector<std::string> Tags;
    /// A content key.
    std::string ItemImageUrl;
    Bundle bundle;
    Amounts prices;

    void Describe(JsonCursor& json) {
        json("ItemId", ItemId)("ItemClass", ItemClass)("DisplayName", DisplayName)("Description", Description);
        json("CustomData", CustomData)("Tags", Tags)("ItemImageUrl", ItemImageUrl)("bundle", bundle)("prices", prices);
    }
};

/// A player's stack of one catalogue item.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string DisplayName;
    /// The item ids of a team's members, in role order.
    std::vector<std::string> bundleContents;
    /// The copies on the stack.
    std::optional<int> RemainingUses;
    /// An upgraded card has "Level".
    std::map<std::string, std::string> CustomData;

    void Describe(JsonCursor& json) {
        json("ItemId", ItemId)("ItemInstanceId", ItemInstanceId)("ItemClass", ItemClass)("DisplayName", DisplayName);
        json("bundleContents", bundleContents)("RemainingUses", RemainingUses)("CustomData", CustomData);
    }
};

struct InventoryResult {
    std::vector<ItemInstance> items;
    /// Always holds both coins and gems.
    Amounts balances;

    void Describe(JsonCursor& json) { json("items", items)("balances", balances); }
};

struct BalanceResult {
    std::string currency;
    int balance = 0;
    int change = 0;

    void Describe(JsonCursor& json) { json("currency", currency)("balance", balance)("change", change); }
};

struct CatalogResult {
    std::vector<CatalogItem> items;

    void Describe(JsonCursor& json) { json("items", items); }
};

struct StoreItem {
    std::string ItemId;
    Amounts prices;

    void Describe(JsonCursor& json) { json("ItemId", ItemId)("prices", prices); }
};

struct StoreResult {
    std::string displayName;
    std::vector<StoreItem> items;

    void Describe(JsonCursor& json) { json("displayName", displayName)("items", items); }
};

}  // namespace vandoria::online
