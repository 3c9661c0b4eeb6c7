/*
 * Asks the services for currency, prestige, items and boxes with belief in clients switched off,
 * and checks which claims are granted. The helpers turn a claim into a yes or no, so a test reads
 * as a series of claims and expected answers. Time is the services' own clock, moved by hand. What
 * a claim yields depends on when a battle log was opened, whether it was closed and what was
 * claimed earlier, so the order of calls within a test is part of what it checks.
 */
#include <climits>
#include <functional>

#include "server/ServerTest.h"

namespace vandoria::server {
namespace {

/// The title data's: a match lasts 150 seconds, and a win gives 2 gems, 40 coins and 10 prestige.
constexpr auto kMatch = 150s;
constexpr int kWinGems = 2;
constexpr int kWinCoins = 40;
constexpr int kWinPrestige = 10;
constexpr char kHeroPathCard[] = "Corvin Halbek";

/// Services that check what they grant, as `vandoria-server` does.
class Cheating : public ServerTest {
protected:
    Cheating() {
        services.options.grants.believeClients = false;
        services.Start();
        ann.CheckInventory();
    }

    // Without an opponent the log describes a bot match, which can pay by its length alone. The id
    // that comes back is what FinishBattle needs to close this same log.
    static std::string StartBattle(TestPlayer& player, const std::string& opponent = "") {
        const BattleRecord record{.match_stadium = "CityStadium_Game", .p2_playfabId = opponent};
        return player.Function<BattleLogCloudReponse>("BattleLog", record).data.battleId;
    }

    static bool FinishBattle(TestPlayer& player, const std::string& battle) {
        const BattleRecord record{.match_finished = true, .match_stadium = "CityStadium_Game", .battleId = battle};
        return player.Function<BattleLogCloudReponse>("BattleLog", record).success;
    }

    static bool AddCurrency(TestPlayer& player, const std::string& currency, int amount) {
        return player.Try(&Backend::AddCurrency, currency, amount).result.has_value();
    }

    static bool AddPrestige(TestPlayer& player, int change) {
        return player.Script("updateLeaderboards", ScoreArgument{change}).success;
    }

    /// What the client asks for at the end of a won match, in its order. Whether each was granted.
    static std::vector<bool> AskForAWinsReward(TestPlayer& player) {
        // A braced list is evaluated from left to right, so the requests go out in the order
        // written and the answers line up with kAll and kNone.
        return {AddCurrency(player, kGems, kWinGems), AddCurrency(player, kCoins, kWinCoins),
                AddPrestige(player, kWinPrestige)};
    }

    /// A bot match from its start to the rewards, and its log closed after them, as the client does.
    std::vector<bool> PlayAWin(TestPlayer& player) {
        const std::string battle = StartBattle(player);
        services.clock.Advance(kMatch + 5s);
        std::vector<bool> granted = AskForAWinsReward(player);
        services.clock.Advance(3s);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that must return one.
        EXPECT_TRUE(FinishBattle(player, battle));
        return granted;
    }

    int Prestige(TestPlayer& player) { return std::stoi(player.UserData().at("Prestige")); }

    bool Grant(const std::string& item) { return ann.Script("GrantItem", GrantItemArgument{item}).success; }
};

const std::vector<bool> kAll = {true, true, true};
const std::vector<bool> kNone = {false, false, false};

TEST_F(Cheating, WhatNothingInTheGameHasGivenIsRefusedAndChangesNothing) {
    const InventoryResult before = ann.Do(&Backend::GetInventory);
    // The attempts share one account that has opened no battle log. The first asks for INT_MAX
    // less the balance, so the sum would land exactly on the largest int and the refusal cannot be
    // put down to overflow.
    const std::pair<const char*, std::function<bool()>> cheats[] = {
        {"coins up to the largest number", [&] { return AddCurrency(ann, kCoins, INT_MAX - ann.Balance(kCoins)); }},
        {"a match's coins without a match", [&] { return AddCurrency(ann, kCoins, kWinCoins); }},
        {"a trophy-road prize's coins at 0 prestige", [&] { return AddCurrency(ann, kCoins, 50); }},
        {"a bundle of coins from the store", [&] { return Grant("CoinSack"); }},
        {"a bundle of boxes from the store", [&] { return Grant("SilverTrioPack"); }},
        {"a black box", [&] { return ann.Script("debugGrantLootbox", LootBoxArgument{3}).success; }},
        {"a trophy-road team at 0 prestige", [&] { return Grant("Emberfall Foxes"); }},
        {"a card that no pack owes", [&] { return Grant("Zeke Voltaro"); }},
        {"the largest prestige", [&] { return AddPrestige(ann, INT_MAX); }},
        {"a match's prestige without a match", [&] { return AddPrestige(ann, kWinPrestige); }},
        {"copies that are not the hero path's reward",
         [&] {
             const GrantCopiesArgument copies{ann.Id(), std::vector<std::string>(100, "Zeke Voltaro")};
             return ann.Function("GrantItemCopies", copies).success;
         }},
    };
    for (const auto& [cheat, attempt] : cheats) EXPECT_FALSE(attempt()) << cheat;

    const InventoryResult after = ann.Do(&Backend::GetInventory);
    EXPECT_EQ(after.balances, before.balances);
    EXPECT_EQ(after.items.size(), before.items.size());
    EXPECT_THAT(ann.Do(&Backend::GetLeaderboard, "prestige", 1).entries, Each(Field(&LeaderboardEntry::score, 0)));
}

TEST_F(Cheating, AMatchGivesTheBestRewardOnceAfterAMatchsLength) {
    const int coins = ann.Balance(kCoins);
    const std::string battle = StartBattle(ann);
    // 140 s after the start, then 155 s below. The early refusals must not use up the allowance,
    // since the same log still pays in full afterwards.
    services.clock.Advance(kMatch - 10s);
    EXPECT_EQ(AskForAWinsReward(ann), kNone) << "before its end";
    services.clock.Advance(15s);
    EXPECT_EQ(AskForAWinsReward(ann), kAll);
    EXPECT_EQ(AskForAWinsReward(ann), kNone) << "a second time";
    EXPECT_TRUE(FinishBattle(ann, battle));
    EXPECT_EQ(ann.Balance(kCoins), coins + kWinCoins);
    EXPECT_EQ(Prestige(ann), kWinPrestige);

    // A defeat's smaller reward draws from the same allowance, which still ends with it.
    StartBattle(ann);
    services.clock.Advance(kMatch + 1s);
    EXPECT_TRUE(AddCurrency(ann, kCoins, 15));
    // 15 + 25 = 40 uses up the coins of one win, so even 1 more is refused.
    EXPECT_TRUE(AddCurrency(ann, kCoins, kWinCoins - 15));
    EXPECT_FALSE(AddCurrency(ann, kCoins, 1));
}

TEST_F(Cheating, MatchesThatCannotHaveBeenPlayedGiveNothing) {
    // Closed after a few seconds.
    const std::string quick = StartBattle(ann);
    services.clock.Advance(10s);
    EXPECT_TRUE(FinishBattle(ann, quick));
    // 160 s have now passed since the start, yet the log was closed after 10 s. The refusal below
    // shows that time after the closing does not count towards the match.
    services.clock.Advance(kMatch);
    EXPECT_EQ(AskForAWinsReward(ann), kNone);

    // Many at once are one match.
    for (int i = 0; i < 5; ++i) StartBattle(ann);
    services.clock.Advance(kMatch + 1s);
    // The five logs began at the same instant, so 151 s hold one match among them: one full
    // reward, then nothing.
    EXPECT_EQ(AskForAWinsReward(ann), kAll);
    EXPECT_EQ(AskForAWinsReward(ann), kNone);
}

TEST_F(Cheating, ABattleLogThatNamesAnOpponentPaysNeither) {
    // The relay tells how a match between two players ended, and it has seen none.
    bob.CheckInventory();
    StartBattle(ann, bob.Id());
    // Long enough for a bot match to pay, so the named opponent is what makes the difference.
    services.clock.Advance(kMatch + 2s);
    for (TestPlayer* player : {&ann, &bob}) EXPECT_EQ(AskForAWinsReward(*player), kNone);
}

TEST_F(Cheating, PrestigeFallsToNothingAndNoFurther) {
    PlayAWin(ann);
    // From 10 the sum would be -990. The change is accepted and cut off at 0, not refused.
    EXPECT_TRUE(AddPrestige(ann, -1000));
    EXPECT_EQ(Prestige(ann), 0);
    EXPECT_THAT(ann.Do(&Backend::GetLeaderboard, "prestige", 1).entries,
                ElementsAre(Field(&LeaderboardEntry::score, 0)));
}

TEST_F(Cheating, ATrophyRoadPrizeComesOnceAndOnlyWhenPrestigeHasReachedIt) {
    // Two wins bring 20 prestige, past the prizes at 5 and 15 and short of those at 30 and 50.
    // They also draw their 40 coins each, so the 50 coins claimed below have to come from the
    // trophy road.
    PlayAWin(ann);
    PlayAWin(ann);
    ASSERT_EQ(Prestige(ann), 2 * kWinPrestige);

    struct Prize {
        const char* name;
        std::function<bool()> claim;
        bool reached;
    };
    const Prize prizes[] = {
        {"LootBox0 at 5", [&] { return ann.Script("debugGrantLootbox", LootBoxArgument{0}).success; }, true},
        {"Coins+50 at 15", [&] { return AddCurrency(ann, kCoins, 50); }, true},
        {"Gems+10 at 30", [&] { return AddCurrency(ann, kGems, 10); }, false},
        {"Emberfall Foxes at 50", [&] { return Grant("Emberfall Foxes"); }, false},
    };
    for (const Prize& prize : prizes) {
        EXPECT_EQ(prize.claim(), prize.reached) << prize.name;
        EXPECT_FALSE(prize.claim()) << prize.name << " a second time";
    }
    EXPECT_EQ(ann.Owned("LootBox0")->RemainingUses, 1);
}

TEST_F(Cheating, APrizeThatThePlayersOwnRecordListsIsNotGivenAgain) {
    PlayAWin(ann);
    // Ann's 10 prestige would be enough for the box at 5, and this test has not claimed it yet, so
    // the refusal rests on this record.
    const std::string claimed = R"({"prizes":[{"itemID":"LootBox0","TrophyNeeded":5,"unlocked":true}]})";
    ann.Do(&Backend::UpdateUserData, KeyValues{{"TrophyRoad", claimed}}, UserDataPermission::Private);
    EXPECT_FALSE(ann.Script("debugGrantLootbox", LootBoxArgument{0}).success);
}

TEST_F(Cheating, APackOwesOneOfItsCardsForEachPurchase) {
    constexpr char kListed[] = "Fenn Ashgrov";
    EXPECT_FALSE(Grant(kListed)) << "before the purchase";
    ann.Do(&Backend::Purchase, PurchaseRequest{"RareCardPack", kCoins, 60});
    // The wrong card does not use up what the purchase owes: the listed card is still granted
    // afterwards.
    EXPECT_FALSE(Grant("Zeke Voltaro")) << "a card that the pack does not list";
    EXPECT_TRUE(Grant(kListed));
    EXPECT_FALSE(Grant(kListed)) << "a second time";
    EXPECT_EQ(ann.Owned(kListed)->RemainingUses, 1);
}

TEST_F(Cheating, TheHeroPathsRewardComesOnce) {
    const GrantCopiesArgument reward{ann.Id(), std::vector<std::string>(10, kHeroPathCard)};
    // Eleven copies are one too many, and the request is refused as a whole instead of being cut
    // to ten. The reward can still be claimed after it.
    EXPECT_FALSE(
        ann.Function("GrantItemCopies", GrantCopiesArgument{ann.Id(), std::vector<std::string>(11, kHeroPathCard)})
            .success);
    EXPECT_TRUE(ann.Function("GrantItemCopies", reward).success);
    EXPECT_FALSE(ann.Function("GrantItemCopies", reward).success);
    // 1 copy from the starter team and 10 from the reward.
    EXPECT_EQ(ann.Owned(kHeroPathCard)->RemainingUses, 11);
}

TEST_F(Cheating, APlayerKeepsOnlyHisNewestBattleLogs) {
    std::vector<std::string> battles;
    for (int i = 0; i < 40; ++i) {
        battles.push_back(StartBattle(ann));
        services.clock.Advance(1s);
    }
    EXPECT_FALSE(FinishBattle(ann, battles.front()));
    // Of the indexes 0 to 39 the newest 16 are 24 to 39, so 23 is the last one dropped and 24 the
    // oldest one kept.
    EXPECT_FALSE(FinishBattle(ann, battles[40 - 17]));
    EXPECT_TRUE(FinishBattle(ann, battles[40 - 16]));
    EXPECT_TRUE(FinishBattle(ann, battles.back()));
}

}  // namespace
}  // namespace vandoria::server
