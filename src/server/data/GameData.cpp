/*
 * Loads the data folder into one `GameData`, parsing each file and checking it against what came
 * before. `Load` sets the order: the catalogues come first, since later files name their items,
 * and the title data comes last, since it needs the stores too. The loaders write into the same
 * `data` and throw at the first fault, to which `ReadDataFile` adds the path. A caller thus gets a
 * complete set or an exception, never a part.
 */
#include "server/data/GameData.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>

#include "platform/base/Files.h"
#include "server/data/DataFiles.h"

namespace vandoria::server {
namespace {

using namespace online;

/// Far beyond any sensible table, and small enough that sums of such numbers cannot overflow.
constexpr int kLargestFigure = 10'000;
/// A leaderboard closes a day before its event, so a shorter round would never be open.
constexpr int kShortestPeriodDays = 2;

// Searches from the front and gives null when nothing matches. The pointer leads into the vector,
// so it holds only until the vector grows or goes away.
const CatalogItem* Find(const std::vector<CatalogItem>& items, const std::string& id) {
    const auto item = std::ranges::find(items, id, &CatalogItem::ItemId);
    return item == items.end() ? nullptr : &*item;
}

bool IsFigure(int number) {
    return number >= 0 && number <= kLargestFigure;
}

bool IsSpan(Span span) {
    // Equal ends pass, so a fixed amount is written with the same min and max.
    return IsFigure(span.min) && IsFigure(span.max) && span.min <= span.max;
}

void LoadStores(const std::string& text, GameData& data) {
    data.stores = FromJson<decltype(data.stores)>(text);
    for (const auto& [id, store] : data.stores) {
        for (const StoreItem& item : store.items) {
            // `FindItem` looks in the main catalogue alone, so a store cannot sell a collectible.
            Expect(data.FindItem(item.ItemId), "{} sells the unknown item \"{}\"", id, item.ItemId);
            ExpectAmounts(item.prices, item.ItemId);
        }
    }
}

void ExpectDropTable(const std::string& id, const DropTable& table, const GameData& data) {
    Expect(IsSpan(table.coins) && IsSpan(table.gems) && IsSpan(table.copies) && IsFigure(table.draws),
           "{} needs figures from 0 to {}, and no min above its max", id, kLargestFigure);
    // A span may start at 0, but a draw that gives no copies would be an empty prize, so this
    // takes a check of its own.
    Expect(table.copies.min > 0, "{} needs at least one copy a draw", id);

    const std::vector<int>& weights = table.rarityWeights;
    // The length is tested first, because the loop below uses the rarity as an index. The sum is
    // taken only of weights already found to be in range: four of them make 40,000 at most.
    Expect(weights.size() == kRarities && std::ranges::all_of(weights, IsFigure) &&
               std::accumulate(weights.begin(), weights.end(), 0) > 0,
           "{} needs {} rarity weights, not all of them 0", id, kRarities);
    for (int rarity = 0; rarity < kRarities; ++rarity) {
        // A rarity without cards is fine as long as its weight is 0, since it is then never to be
        // drawn.
        Expect(weights[rarity] == 0 || !data.cardsByRarity[rarity].empty(), "{} draws rarity {}, which no card has", id,
               rarity);
    }
}

void LoadDropTables(const std::string& text, GameData& data) {
    data.dropTables = FromJson<decltype(data.dropTables)>(text);
    for (int tier = 0; tier < kLootBoxTiers; ++tier) {
        const std::string id = LootBoxId(tier);
        Expect(data.dropTables.contains(id) && data.FindItem(id), "{} needs a table, and an item in the catalogue", id);
        // The table is known to exist by now, so `[]` does not add an empty one.
        ExpectDropTable(id, data.dropTables[id], data);
    }
}

void LoadEvents(const std::string& text, GameData& data) {
    data.events = FromJson<decltype(data.events)>(text);
    std::set<std::string> ids;
    for (const EventPlan& event : data.events) {
        // `insert` reports whether the id is new, so a repeated id fails like an empty one. The
        // message gives the name because the id may be missing.
        Expect(!event.id.empty() && ids.insert(event.id).second, "\"{}\" needs an id of its own", event.name);
        // `IsFigure` sets the upper limit of 10,000 days for both numbers, and keeps the offset
        // from being negative.
        Expect(event.periodDays >= kShortestPeriodDays && IsFigure(event.periodDays) && IsFigure(event.offsetDays),
               "{} needs a period of {} days or more, and an offset of 0 or more", event.id, kShortestPeriodDays);
    }
}

void LoadAssignments(const std::string& text, GameData& data) {
    data.assignments = FromJson<decltype(data.assignments)>(text);
    for (const CollectibleAssignment& assignment : data.assignments) {
        // An item of the main catalogue is not accepted here.
        Expect(data.FindCollectible(assignment.item), "\"{}\" is not a collectible", assignment.item);
    }
}

void LoadTeamLinks(const std::string& text, GameData& data) {
    data.teamLinks = FromJson<decltype(data.teamLinks)>(text);
}

void LoadStarterKit(const std::string& text, GameData& data) {
    data.starterKit = FromJson<StarterKit>(text);
    const CatalogItem* team = data.FindItem(data.starterKit.team);
    // The team's cards need no check, since `AddMainItems` lets in only teams that bundle known
    // cards.
    Expect(team && team->ItemClass == kTeamClass, "\"{}\" is not a team", data.starterKit.team);
    ExpectAmounts(data.starterKit.balances, "the starter kit");
    const HeroPathReward& reward = data.starterKit.heroPath;
    const CatalogItem* card = data.FindItem(reward.item);
    // The pointer is tested before it is used. `IsFigure` alone would let 0 copies pass.
    Expect(card && card->ItemClass == kCardClass && reward.copies > 0 && IsFigure(reward.copies),
           "the hero path's reward should be 1 to {} copies of a card", kLargestFigure);
}

}  // namespace

void ReadDataFile(const std::string& path, const std::function<void(const std::string&)>& read) {
    try {
        const std::optional<std::string> text = ReadFile(path);
        Expect(text.has_value(), "the file cannot be read");
        read(*text);
    } catch (const std::runtime_error& error) {
        // The new error is a plain `std::runtime_error`, so a more specific type is lost and only
        // the text goes on.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

void ExpectAmounts(const Amounts& amounts, const std::string& owner) {
    for (const auto& [currency, amount] : amounts) {
        // An empty list passes, and so does an amount of 0.
        Expect(currency == kCoins || currency == kGems, "{} names the unknown currency \"{}\"", owner, currency);
        Expect(amount >= 0, "{} has a negative amount", owner);
    }
}

std::string TextOf(const RawJson& value) {
    // A value that starts with a quote is a JSON string and is unpacked, so "\"abc\"" becomes abc.
    // An object such as {"a": 1} is kept as it is spelled.
    return value.text.starts_with('"') || value.text == "null" ? FromJson<std::string>(value.text) : value.text;
}

GameData GameData::Load(const std::string& folder) {
    const std::filesystem::path root = folder;
    // Only the folder's path is kept. The content files are read when they are downloaded.
    GameData data{.contentFolder = root / "content"};
    const auto load = [&](const char* file, void (*loader)(const std::string&, GameData&)) {
        ReadDataFile(root / file, [&](const std::string& text) { loader(text, data); });
    };
    LoadCatalogs(root / "catalogue", data);
    load("stores.json", LoadStores);
    load("drop-tables.json", LoadDropTables);
    load("events.json", LoadEvents);
    load("collectibles.json", LoadAssignments);
    load("links.json", LoadTeamLinks);
    load("starter-kit.json", LoadStarterKit);
    load("title-data.json", LoadTitleData);
    return data;
}

const CatalogItem* GameData::FindItem(const std::string& id) const {
    return Find(catalog, id);
}

const CatalogItem* GameData::FindCollectible(const std::string& id) const {
    // Ids are unique across versions, so the first match is the only one.
    for (const auto& [version, items] : collectibleCatalogs) {
        if (const CatalogItem* item = Find(items, id)) return item;
    }
    return nullptr;
}

}  // namespace vandoria::server
