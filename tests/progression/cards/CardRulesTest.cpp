/*
 * Checks the rules for upgrading a card: its price in copies and coins, its rarity, its stats
 * before and after, and whether a first upgrade is due. The price tables are set on the shared
 * game object, and the last test edits a card of the session's inventory in place.
 */
#include "progression/cards/CardRules.h"
#include "shell/state/GlobalGameManager.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using namespace CardRules;
using CardRulesTest = SessionTest;

TEST_F(CardRulesTest, PricesAreReadOnlyInsideTheirTables) {
    Game().LevelStackGap = {10, 20, 40};
    Game().CoinsStackGap = {{0, {50, 100}}, {1, {80, 160}}};
    // Levels count from 1, so level 3 reads the third entry. Past the end the answer is 10, while
    // level 0 has none.
    EXPECT_EQ(CopiesNeeded(3), 40);
    EXPECT_EQ(CopiesNeeded(4), 10);
    EXPECT_FALSE(CopiesNeeded(0));
    EXPECT_EQ(UpgradeCost(1, 2), 160);
    // A level past the table, level 0, an unlisted rarity and no rarity all give no price.
    EXPECT_FALSE(UpgradeCost(1, 3) || UpgradeCost(1, 0) || UpgradeCost(2, 1) || UpgradeCost({}, 1));

    // Having exactly enough of both is enough.
    EXPECT_EQ(UpgradeState(10, 10, 150, 150), SoccerInfoPageState::UpgradeAvailable);
    EXPECT_EQ(UpgradeState(12, 10, 100, 150), SoccerInfoPageState::NeedJustCoins);
    EXPECT_EQ(UpgradeState(3, 10, 0, 150), SoccerInfoPageState::NeedXpAndCoins);
}

TEST_F(CardRulesTest, ThePriceGoesByTheRarityTagAndTheFrameByTheFirstTag) {
    // The rarity is found in any place and whatever its capitals. The frame looks at the first tag
    // alone, and takes 1 from "season1".
    const CatalogItem item{.Tags = {"season1", "Rarity2"}};
    EXPECT_EQ(RarityOf(item), 2);
    EXPECT_EQ(FrameRarityOf(item), 1);
    EXPECT_FALSE(RarityOf({}) || FrameRarityOf({}) || FrameRarityOf({.Tags = {"rarity4"}}));
}

TEST_F(CardRulesTest, StatsStopGrowingAtTheEndOfTheirTables) {
    SoccerInformations footballer;
    footballer.stats = {"", "", "", sim::PlayerType::Sniper, 1, 2, 3, 4, 5};
    footballer.levels = {{11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}};
    // The second and third values change places between the card's fields and Stats: 1, 2, 3 is
    // read as 1, 3, 2, and the same holds for each level.
    constexpr Stats kFirst{1, 3, 2, 4, 5}, kSecond{11, 13, 12, 14, 15}, kTop{21, 23, 22, 24, 25};
    // With two upgrades, level 3 is the top and has nothing further to grow to. Level 5 is outside
    // the table and falls back to the first values.
    for (const auto& [level, current, next] : {std::tuple{1, kFirst, kSecond}, {3, kTop, kTop}, {5, kFirst, kFirst}}) {
        EXPECT_EQ(StatsAt(footballer, level), current) << level;
        EXPECT_EQ(StatsAfterUpgrade(footballer, level), next) << level;
    }
}

TEST_F(CardRulesTest, AFirstUpgradeTakesTenCopiesOfACardAtLevelOne) {
    CardInfo& card = *Session().InventoryCards().at(0);
    // One copy short, an unknown count or a level of 2 is refused; a level that is no number
    // counts as 1.
    const std::tuple<std::optional<int>, const char*, bool> cases[] = {
        {10, "1", true}, {9, "1", false}, {10, "2", false}, {{}, "1", false}, {10, "high", true}};
    for (const auto& [copies, level, ready] : cases) {
        card.itemInstance->RemainingUses = copies;
        card.itemInstance->CustomData["Level"] = level;
        EXPECT_EQ(IsReadyForFirstUpgrade(card), ready) << level;
    }
}

}  // namespace
}  // namespace vandoria
