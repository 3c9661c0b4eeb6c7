/*
 * Works out levels, copies, prices, rarities and stats from a card's data and the tables held by
 * the global game manager. Nothing here changes a card or keeps state. Values that may be missing
 * travel as empty optionals, and the callers' comparisons rely on an empty one ranking below any
 * number. Levels count from 1 while the tables count from 0, so each lookup shifts its index.
 */
#include "progression/cards/CardRules.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria::CardRules {
namespace {

constexpr int kFirstUpgradeCopies = 10;

std::optional<int> Entry(const std::vector<int>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? std::optional(table[index]) : std::nullopt;
}

std::optional<int> FirstDigit(std::string_view text) {
    const size_t at = text.find_first_of("0123456789");
    return at == text.npos ? std::nullopt : std::optional(text[at] - '0');
}

// The tables begin with level 2, so level 2 reads row 0. The `sp` table decides whether a level
// exists at all; another table that is shorter falls back to `otherwise` for its own stat alone.
Stats GrownStats(const PlayerLevels& levels, int level, const Stats& otherwise) {
    if (level < 2 || !Entry(levels.sp, level - 2)) return otherwise;
    const std::array tables{&levels.sp, &levels.pw, &levels.db, &levels.tk, &levels.gk};
    Stats stats;
    for (size_t i = 0; i < stats.size(); ++i) stats[i] = Entry(*tables[i], level - 2).value_or(otherwise[i]);
    return stats;
}

}  // namespace

std::optional<int> ReadLevel(const CardInfo& card) {
    const std::string* const entry = card.itemInstance ? FindValue(card.itemInstance->CustomData, "Level") : nullptr;
    // A missing entry means level 1, but an entry that does not parse stays empty so that callers
    // can tell the two apart.
    return entry ? ParseInt(*entry) : 1;
}

int LevelOf(const CardInfo& card) {
    return ReadLevel(card).value_or(1);
}

std::optional<int> CopiesOf(const CardInfo& card) {
    return card.itemInstance ? card.itemInstance->RemainingUses : std::nullopt;
}

std::optional<int> CopiesNeeded(int level) {
    if (level < 1) return {};
    // Level 1 reads row 0. Past the end of the table the default applies instead of an empty
    // result.
    return Entry(GlobalGameManager::Instance()->LevelStackGap, level - 1).value_or(kDefaultCopiesNeeded);
}

std::optional<int> RarityOf(const CatalogItem& item) {
    const auto tag = std::ranges::find_if(item.Tags, [](const auto& t) { return ContainsIgnoringCase(t, "rarity"); });
    return tag == item.Tags.end() ? std::nullopt : FirstDigit(*tag);
}

std::optional<int> FrameRarityOf(const CatalogItem& item) {
    const std::optional<int> digit = item.Tags.empty() ? std::nullopt : FirstDigit(item.Tags.front());
    // With four rarities a digit of 7 gives an empty result. An empty digit passes the comparison,
    // but is returned empty all the same.
    return digit < kRarities ? digit : std::nullopt;
}

std::optional<int> UpgradeCost(std::optional<int> rarity, int level) {
    const auto& rows = GlobalGameManager::Instance()->CoinsStackGap;
    return rarity && rows.contains(*rarity) && level >= 1 ? Entry(rows.at(*rarity), level - 1) : std::nullopt;
}

SoccerInfoPageState UpgradeState(int copies, int copiesNeeded, int coins, int cost) {
    // Relies on the order of the enumerators: enough copies but too few coins gives 2 * 1 + 0 = 2,
    // `NeedJustCoins`.
    return static_cast<SoccerInfoPageState>(2 * (coins < cost) + (copies < copiesNeeded));
}

bool HasEnoughCopies(SoccerInfoPageState state) {
    // These are the two states whose bit 0 is clear.
    return state == SoccerInfoPageState::UpgradeAvailable || state == SoccerInfoPageState::NeedJustCoins;
}

Stats StatsAt(const SoccerInformations& footballer, int level) {
    const SoccerStats& first = footballer.stats;
    return GrownStats(footballer.levels, level,
                      {first.Speed, first.Power, first.Dribling, first.Tackling, first.Goalkeeping});
}

Stats StatsAfterUpgrade(const SoccerInformations& footballer, int level) {
    // Where the tables have no next level, the current stats come back, so the upgrade shows no
    // gain.
    return GrownStats(footballer.levels, level + 1, StatsAt(footballer, level));
}

int StatBound() {
    return static_cast<int>(GlobalGameManager::Instance()->gameConfig.maxStatsVis);
}

bool IsReadyForFirstUpgrade(const CardInfo& card) {
    // An unknown number of copies compares as less than 10 and so is not ready.
    return LevelOf(card) < 2 && CopiesOf(card) >= kFirstUpgradeCopies;
}

bool IsFirstUpgradeDone(const Cards& owned) {
    return std::ranges::any_of(owned, [](const CardPtr& card) { return LevelOf(*card) > 1; });
}

std::optional<int> RoleOf(const SoccerInformations& footballer) {
    const int role = static_cast<int>(footballer.stats.spType);
    return role >= 0 && role < kRoles ? std::optional(role) : std::nullopt;
}

const char* RoleCode(int role) {
    // `at` throws for a number outside the table, so pass a role that `RoleOf` has returned.
    return std::array{"GK", "DF", "MF", "AT"}.at(role);
}

const char* RoleName(int role) {
    return std::array{"Goalkeeper", "Defender", "Support", "Sniper"}.at(role);
}

const char* RarityName(int rarity) {
    return std::array{"Common", "Rare", "Epic", "Legendary"}.at(rarity);
}

}  // namespace vandoria::CardRules
