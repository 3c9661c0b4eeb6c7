#pragma once

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/wire/Items.h"
#include "platform/online/wire/Links.h"
#include "platform/online/wire/Players.h"

namespace vandoria::server {

inline constexpr int kTeamSize = 4;
inline constexpr int kRarities = 4;
inline constexpr int kLootBoxTiers = 4;

/// The id of a tier's loot box.
inline std::string LootBoxId(int tier) {
    return online::kLootBoxClass + std::to_string(tier);
}

/// Both ends are included.
struct Span {
    int min = 0;
    int max = 0;

    void Describe(JsonCursor& json) { json("min", min)("max", max); }
};

struct DropTable {
    Span coins;
    Span gems;
    /// How many cards are drawn, and how many copies each draw gives.
    int draws = 0;
    Span copies;
    /// The relative chance of each rarity.
    std::vector<int> rarityWeights;

    void Describe(JsonCursor& json) {
        json("coins", coins)("gems", gems)("draws", draws)("copies", copies)("rarityWeights", rarityWeights);
    }
};

/// A competition that starts over every `periodDays`.
struct EventPlan {
    std::string id;
    std::string name;
    std::string player;
    std::string picture;
    std::string logo;
    std::string background;
    int periodDays = 0;
    /// Shifts its rounds against those of the others.
    int offsetDays = 0;
    bool needsEmail = false;
    /// When set, taking part needs the consent to share data, and a team tag that starts so joins by itself.
    std::string partnerTag;

    void Describe(JsonCursor& json) {
        json("id", id)("name", name)("player", player)("picture", picture)("logo", logo)("background", background);
        json("periodDays", periodDays)("offsetDays", offsetDays)("needsEmail", needsEmail)("partnerTag", partnerTag);
    }
};

/// A collectible goes to the players named, and to all who reach the prestige.
struct CollectibleAssignment {
    std::string item;
    std::vector<std::string> players;
    std::optional<int> prestige;

    void Describe(JsonCursor& json) { json("item", item)("players", players)("prestige", prestige); }
};

/// What a player who finishes the hero path is given: copies of one card.
struct HeroPathReward {
    std::string item;
    int copies = 0;

    void Describe(JsonCursor& json) { json("item", item)("copies", copies); }
};

struct StarterKit {
    std::string team;
    online::Amounts balances;
    HeroPathReward heroPath;

    void Describe(JsonCursor& json) { json("team", team)("balances", balances)("heroPath", heroPath); }
};

/// A step of the trophy road. The item is a catalogue item, or an amount such as "Coins+50".
struct TrophyPrize {
    std::string item;
    int threshold = 0;

    void Describe(JsonCursor& json) { json("itemID", item)("TrophyNeeded", threshold); }
    bool operator==(const TrophyPrize&) const = default;
};

/// The whole road, or the prizes that a player says he has claimed.
struct TrophyRoad {
    std::vector<TrophyPrize> prizes;

    void Describe(JsonCursor& json) { json("prizes", prizes); }
};

/// What a match gives.
struct MatchReward {
    int gems = 0;
    int coins = 0;
    int prestige = 0;
};

struct CardRules {
    int rarity = 0;
    int topLevel = 1;
};

/// The files of the data folder, read and checked against each other.
struct GameData {
    /// Throws an error that names the file and what is wrong in it.
    static GameData Load(const std::string& folder);

    /// In the main catalogue.
    const online::CatalogItem* FindItem(const std::string& id) const;
    const online::CatalogItem* FindCollectible(const std::string& id) const;

    std::string contentFolder;
    /// "{origin}" in a value stands for the services' address.
    online::KeyValues titleData;
    std::vector<online::CatalogItem> catalog;
    /// By version.
    std::map<std::string, std::vector<online::CatalogItem>> collectibleCatalogs;
    /// By item id.
    std::map<std::string, CardRules> cards;
    std::array<std::vector<std::string>, kRarities> cardsByRarity;
    /// The price of the upgrade from level 1 comes first; the coins have a row for each rarity.
    std::vector<int> upgradeCopies;
    std::vector<std::vector<int>> upgradeCoins;
    std::map<std::string, online::StoreResult> stores;
    /// By loot-box id.
    std::map<std::string, DropTable> dropTables;
    std::vector<EventPlan> events;
    std::vector<CollectibleAssignment> assignments;
    StarterKit starterKit;
    /// For a victory, a draw and a defeat, with no prestige below 0; and the best of each, for a match of unknown end.
    std::array<MatchReward, 3> matchRewards;
    MatchReward bestMatchReward;
    /// The time that a match is played for.
    std::chrono::milliseconds matchLength{0};
    /// In the order of their thresholds.
    std::vector<TrophyPrize> trophyRoad;
    /// By code.
    std::map<std::string, online::Link> teamLinks;
};

}  // namespace vandoria::server
