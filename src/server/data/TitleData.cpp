/*
 * Keeps the title data as text and derives from some of its keys the typed tables in `GameData`,
 * so that both rest on the same figures. `LoadTitleData` fills `data.titleData` first, and the
 * readers then parse their keys out of it. The trophy road is checked against the catalogue and
 * the special offer against the stores, so both must be loaded before.
 */
#include <algorithm>
#include <set>

#include "platform/base/Strings.h"
#include "server/data/DataFiles.h"

namespace vandoria::server {
namespace {

/// Gems, coins and prestige.
constexpr size_t kRewardsPerResult = 3;

/// The prizes that are no catalogue items. Clients read an amount out of the id, and know no others.
const std::set<std::string> kCurrencyPrizes = {"Coins+10",  "Coins+50", "Coins+100", "Coins+150",
                                               "Coins+200", "Gems+10",  "Gems+25",   "Gems+50"};

/// The longest match that a table may set, in seconds: an hour.
constexpr double kLongestMatch = 3600;

struct MatchSettings {
    double matchduration = 0;

    void Describe(JsonCursor& json) { json("matchduration", matchduration); }
};

// A missing key gives a default `Record`, and it is up to the caller to refuse that.
// `ReadMatchLength`, for one, then sees 0 seconds and throws.
template <class Record>
Record ReadKey(const GameData& data, const std::string& key) {
    try {
        return data.titleData.contains(key) ? FromJson<Record>(data.titleData.at(key)) : Record{};
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("in {}, {}", key, error.what()));
    }
}

std::vector<std::vector<int>> ReadRows(const GameData& data, const std::string& key) {
    Expect(data.titleData.contains(key), "{} is missing", key);
    std::vector<std::vector<int>> rows;
    // Semicolons part the rows and commas the numbers: "10,20;30,40" gives the rows {10, 20} and
    // {30, 40}.
    for (const std::string& line : Split(data.titleData.at(key), ';')) {
        std::vector<int>& row = rows.emplace_back();
        for (const std::string& piece : Split(line, ',')) {
            // A piece that is no number becomes -1, so one check catches it along with the
            // negative numbers.
            row.push_back(ParseInt(piece).value_or(-1));
            Expect(row.back() >= 0, "{} holds \"{}\" where a number of 0 or more belongs", key, piece);
        }
    }
    return rows;
}

void ReadUpgradeTables(GameData& data) {
    const auto copies = ReadRows(data, "CardStackProgressionGap");
    Expect(copies.size() == 1, "CardStackProgressionGap should be one row");
    data.upgradeCopies = copies.front();
    data.upgradeCoins = ReadRows(data, "CoinsProgressionGap");
    // The rarity picks the row, so fewer than four would leave a rarity without prices. Further
    // rows are allowed.
    Expect(data.upgradeCoins.size() >= kRarities, "CoinsProgressionGap needs a row for each of {} rarities", kRarities);
}

void ReadRewards(GameData& data) {
    auto rewards = ReadKey<std::map<std::string, std::vector<int>>>(data, "EndPoints");
    MatchReward& best = data.bestMatchReward;
    const char* results[] = {"winPoints", "drawPoints", "losePoints"};
    for (size_t outcome = 0; outcome < std::size(results); ++outcome) {
        // A result missing from the table is added as an empty array, which fails the check of the
        // length.
        const std::vector<int>& reward = rewards[results[outcome]];
        Expect(reward.size() == kRewardsPerResult && reward[0] >= 0 && reward[1] >= 0,
               "{} of EndPoints should be [gems, coins, prestige], and only the prestige may be negative",
               results[outcome]);
        // A defeat of [0, 10, -15] is kept as 0 gems, 10 coins and 0 prestige.
        data.matchRewards[outcome] = {reward[0], reward[1], std::max(reward[2], 0)};
        // The best is taken figure by figure, so its gems and its coins may come from different
        // results. It starts from 0, so a negative prestige never lowers it.
        best = {std::max(best.gems, reward[0]), std::max(best.coins, reward[1]), std::max(best.prestige, reward[2])};
    }
}

void ReadMatchLength(GameData& data) {
    const double seconds = ReadKey<MatchSettings>(data, "GameSettings").matchduration;
    Expect(seconds > 0 && seconds <= kLongestMatch, "GameSettings needs a matchduration of 1 to {} seconds",
           kLongestMatch);
    // 90.5 seconds become 90,500 milliseconds, and anything finer is cut off.
    data.matchLength = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

void ReadTrophyRoad(GameData& data) {
    std::set<std::pair<int, std::string>> seen;
    int reached = 0;
    data.trophyRoad = ReadKey<TrophyRoad>(data, "TrophyRoad").prizes;
    for (const TrophyPrize& prize : data.trophyRoad) {
        Expect(kCurrencyPrizes.contains(prize.item) || data.FindItem(prize.item),
               "TrophyRoad has the unknown prize \"{}\"", prize.item);
        // Different prizes may share a threshold, but the same prize may not stand twice at one.
        // As `reached` starts at 0, a negative threshold fails too.
        Expect(prize.threshold >= reached && seen.emplace(prize.threshold, prize.item).second,
               "TrophyRoad has {} at {} out of order, or twice", prize.item, prize.threshold);
        reached = prize.threshold;
    }
}

}  // namespace

void LoadTitleData(const std::string& text, GameData& data) {
    // The whole text has to be in place before the readers below look up their keys.
    for (const auto& [key, value] : FromJson<std::map<std::string, RawJson>>(text)) data.titleData[key] = TextOf(value);

    ReadUpgradeTables(data);
    ReadRewards(data);
    ReadMatchLength(data);
    ReadTrophyRoad(data);
    // The results are dropped, as this only refuses a value that is no JSON object. A missing key
    // passes.
    for (const char* key : {"GameSettings", "AdsRegion"}) ReadKey<std::map<std::string, RawJson>>(data, key);

    // `[]` adds an absent key with an empty text, which stands for no offer.
    const std::string& offer = data.titleData["specialOffer"];
    Expect(offer.empty() || data.stores.contains(offer), "specialOffer names the unknown store \"{}\"", offer);
}

}  // namespace vandoria::server
