#pragma once

#include <array>
#include <optional>

#include "backend/cards/CardInfo.h"
#include "backend/cards/SoccerInformations.h"

namespace vandoria {

/// Bit 0 stands for too few copies, bit 1 for too few coins.
enum class SoccerInfoPageState { UpgradeAvailable, NeedMoreXP, NeedJustCoins, NeedXpAndCoins };

/// How cards grow. The backend carries an upgrade out; these say what to show of it.
namespace CardRules {

inline constexpr int kRoles = 4;
inline constexpr int kRarities = 4;
/// What an upgrade takes at every level past the end of the table.
inline constexpr int kDefaultCopiesNeeded = 10;

/// 1 for a card that was never upgraded or is not owned; empty when its entry is no number.
std::optional<int> ReadLevel(const CardInfo& card);
/// Takes an unreadable level for 1.
int LevelOf(const CardInfo& card);
std::optional<int> CopiesOf(const CardInfo& card);
/// For the upgrade from that level. Empty below level 1.
std::optional<int> CopiesNeeded(int level);

/// The digit of the first tag that speaks of rarity. This is the one that prices go by.
std::optional<int> RarityOf(const CatalogItem& item);
/// The first digit of the first tag, when there is such a rarity.
std::optional<int> FrameRarityOf(const CatalogItem& item);
/// In coins. Empty where the table has no price, as at the top level.
std::optional<int> UpgradeCost(std::optional<int> rarity, int level);
SoccerInfoPageState UpgradeState(int copies, int copiesNeeded, int coins, int cost);
bool HasEnoughCopies(SoccerInfoPageState state);

/// Speed, shooting, dribbling, tackling and keeping.
using Stats = std::array<int, 5>;
Stats StatsAt(const SoccerInformations& footballer, int level);
Stats StatsAfterUpgrade(const SoccerInformations& footballer, int level);
/// The value of a full bar.
int StatBound();

bool IsReadyForFirstUpgrade(const CardInfo& card);
bool IsFirstUpgradeDone(const Cards& owned);

/// The place in a roster; empty for a role that the game does not know.
std::optional<int> RoleOf(const SoccerInformations& footballer);
/// "GK", "DF", "MF" or "AT".
const char* RoleCode(int role);
const char* RoleName(int role);
const char* RarityName(int rarity);

}  // namespace CardRules
}  // namespace vandoria
