/*
 * Reads the catalogue folder into `GameData`: first the main files, then each other JSON file as
 * one version of the collectibles. An item is checked against what is loaded so far before it is
 * added, so order matters. Cards must come before the teams that bundle them, and before the
 * collectibles named after them. The first failed check throws and ends the load.
 */
#include <algorithm>
#include <filesystem>

#include "platform/base/Strings.h"
#include "server/data/DataFiles.h"

namespace vandoria::server {
namespace {

using namespace online;

/// Together the main catalogue. An item may bundle only what has been read before it, so no bundle can hold itself.
constexpr const char* kMainFiles[] = {"cards.json", "teams.json", "loot-boxes.json", "store.json"};
constexpr std::string_view kRarityTag = "rarity";

// Reads a `Bundle` under the key names of the files. It has no fields of its own, so assigning it
// to a plain `Bundle` loses nothing.
struct BundleEntry : Bundle {
    void Describe(JsonCursor& json) { json("BundledItems", items)("BundledCurrencies", currencies); }
};

/// A catalogue item as the files spell it.
struct Entry : CatalogItem {
    void Describe(JsonCursor& json) {
        RawJson description;
        RawJson customData;
        BundleEntry contents;
        json("ItemId", ItemId)("ItemClass", ItemClass)("DisplayName", DisplayName)("ItemImageUrl", ItemImageUrl);
        json("Tags", Tags)("Prices", prices)("Description", description)("CustomData", customData)("Bundle", contents);
        Description = TextOf(description);
        CustomData = TextOf(customData);
        bundle = contents;
    }
};

/// As much of a card's custom data as the server needs.
struct CardData {
    // By stat, with one number for each upgrade.
    std::map<std::string, std::vector<int>> levels;

    void Describe(JsonCursor& json) { json("levels", levels); }
};

/// What a random-drop bundle may turn out to be.
struct DropData {
    std::vector<std::string> items;

    void Describe(JsonCursor& json) { json("items", items); }
};

int RarityOf(const CatalogItem& card) {
    // Only the first tag counts: "rarity2" gives 2, while a card without tags or with another
    // first tag gets -1 and fails the check.
    const bool tagged = !card.Tags.empty() && card.Tags.front().starts_with(kRarityTag);
    const int rarity = tagged ? ParseInt(card.Tags.front().substr(kRarityTag.size())).value_or(-1) : -1;
    Expect(rarity >= 0 && rarity < kRarities, "the first tag of {} should be rarity0 to rarity3", card.ItemId);
    return rarity;
}

int TopLevelOf(const CatalogItem& card) {
    // Custom data that cannot be read counts as having no levels, and so fails the check below.
    CardData data = TryFromJson<CardData>(card.CustomData).value_or(CardData{});
    // A missing stat is added as an empty array by `[]`, so it fails as a wrong length does.
    const size_t upgrades = data.levels["sp"].size();
    for (const char* stat : {"db", "pw", "tk", "gk"}) {
        Expect(upgrades > 0 && data.levels[stat].size() == upgrades, "{} needs five level arrays of one length",
               card.ItemId);
    }
    // Level 1 needs no upgrade, so arrays of 9 numbers make 10 the top level.
    return static_cast<int>(upgrades) + 1;
}

void AddCard(const CatalogItem& card, GameData& data) {
    // With the cards "a" and "a_b", the collectible "a_b_c" would match both.
    Expect(!Contains(card.ItemId, "_"), "{} has a \"_\", which marks a collectible", card.ItemId);
    const CardRules rules{.rarity = RarityOf(card), .topLevel = TopLevelOf(card)};
    data.cards[card.ItemId] = rules;
    // `RarityOf` has checked the range, so the rarity can serve as an index.
    data.cardsByRarity[rules.rarity].push_back(card.ItemId);
}

void ExpectTeam(const CatalogItem& team, const GameData& data) {
    const auto isCard = [&](const std::string& id) { return data.cards.contains(id); };
    Expect(team.bundle.items.size() == kTeamSize && std::ranges::all_of(team.bundle.items, isCard),
           "{} should bundle {} cards", team.ItemId, kTeamSize);
}

void ExpectItem(const CatalogItem& item, const GameData& data) {
    Expect(!item.ItemId.empty() && !item.ItemClass.empty(), "an item lacks its ItemId or ItemClass");
    // Ids are unique across the main catalogue and the versions of the collectibles, not just
    // within a file.
    Expect(!data.FindItem(item.ItemId) && !data.FindCollectible(item.ItemId), "{} is listed twice", item.ItemId);
    ExpectAmounts(item.prices, item.ItemId);
    ExpectAmounts(item.bundle.currencies, item.ItemId);

    // What a bundle holds and what a drop may turn into follow one rule. Custom data that is no
    // drop list counts as an empty one.
    for (const auto& ids : {item.bundle.items, TryFromJson<DropData>(item.CustomData).value_or(DropData{}).items}) {
        for (const std::string& id : ids)
            Expect(data.FindItem(id), "{} holds the unknown item \"{}\"", item.ItemId, id);
    }
}

void AddMainItems(const std::string& text, GameData& data) {
    for (const Entry& item : FromJson<std::vector<Entry>>(text)) {
        ExpectItem(item, data);
        if (item.ItemClass == kCardClass) AddCard(item, data);
        if (item.ItemClass == kTeamClass) ExpectTeam(item, data);
        data.catalog.push_back(item);
    }
}

void AddCollectibles(const std::string& text, const std::string& version, GameData& data) {
    // Items pushed through this reference are seen by `FindCollectible` at once, so an id repeated
    // within the file is caught.
    std::vector<CatalogItem>& catalog = data.collectibleCatalogs[version];
    for (const Entry& item : FromJson<std::vector<Entry>>(text)) {
        ExpectItem(item, data);
        const auto isBase = [&](const auto& card) {
            // Case is ignored. The "_" keeps the card "ann" from matching "annabel_gold".
            return ToLower(item.ItemId).starts_with(ToLower(card.first) + "_");
        };
        Expect(item.ItemClass == kCollectibleClass && std::ranges::any_of(data.cards, isBase),
               "{} should be a collectible whose id is a card's, \"_\" and a variant", item.ItemId);
        catalog.push_back(item);
    }
}

}  // namespace

void LoadCatalogs(const std::string& folder, GameData& data) {
    for (const char* file : kMainFiles) {
        ReadDataFile(folder + "/" + file, [&](const std::string& text) { AddMainItems(text, data); });
    }
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
        // The directory lists its files in no set order, which is fine here, since collectibles
        // may refer to main items but not to each other.
        if (path.extension() != ".json" || std::ranges::count(kMainFiles, path.filename().string())) continue;
        // The file name without its extension is the version: "v2.json" fills "v2".
        ReadDataFile(path, [&](const std::string& text) { AddCollectibles(text, path.stem(), data); });
    }
}

}  // namespace vandoria::server
