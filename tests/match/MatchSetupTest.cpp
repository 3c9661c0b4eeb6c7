/*
 * Checks how match setup derives a footballer's values: a bot's from its step and the player's
 * wins, a peer's from the card and level he sends.
 */
#include <gtest/gtest.h>

#include "match/connection/RoomVocabulary.h"
#include "match/runner/MatchSetup.h"

namespace vandoria {
namespace {

TEST(MatchSetupTest, ABotGetsStrongerOnce) {
    const struct {
        // With Speed 10 and a step of 5, four wins give 6 and five give 7, and 500 wins still give
        // 7. A step of 0 stays at 6 even after nine wins.
        int stepbot, wins, speed;
    } cases[] = {{5, 0, 6}, {5, 4, 6}, {5, 5, 7}, {5, 500, 7}, {1, 1, 10}, {0, 9, 6}};
    SoccerStats stats;
    stats.Speed = 10;
    for (const auto& [stepbot, wins, speed] : cases) {
        EXPECT_EQ(StatsOf(stats, BotFactor({.stepbot = stepbot}, wins))[0], speed) << stepbot << ", " << wins;
    }
}

TEST(MatchSetupTest, APeersCardIsReadWhateverHeClaims) {
    // Level 1 is the base of 50, level 2 reads 51 and level 3 reads 52. Higher levels stop at the
    // last entry, while negative or unreadable ones fall back to the base. Power has no entries,
    // so it stays 40.
    const std::string card = R"({"stats":{"Speed":50,"Power":40},"levels":{"sp":[51,52],"pw":[]}})";
    const struct {
        online::PropertyValue information, level;
        int speed, power;
    } cases[] = {{card, 1, 50, 40},  {card, 3, 52, 40},      {card, 2'000'000'000, 52, 40}, {card, "2", 51, 40},
                 {card, -7, 50, 40}, {card, "many", 50, 40}, {"{ not JSON", 2, 0, 0},       {true, 2, 0, 0}};
    for (const auto& [information, level, speed, power] : cases) {
        const SoccerStats stats =
            ReadFootballer({{"Sniper", information}, {"snLevel", level}}, sim::PlayerType::Sniper).stats;
        EXPECT_EQ(std::pair(stats.Speed, stats.Power), std::pair(speed, power)) << online::ToText(level);
    }
}

}  // namespace
}  // namespace vandoria
