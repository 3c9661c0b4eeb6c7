/*
 * Checks how rewards, purchases, upgrades and loot boxes move a session's balances, and how its
 * backend calls end. The fixture listens for currency announcements and keeps them in order of
 * arrival, so the tests can compare both the balance and the change. The callback test runs a
 * table of calls through a list of outages and expects one callback for each pair.
 */
#include <gmock/gmock.h>

#include "support/SessionTest.h"

namespace vandoria {
namespace {

using enum CurrencyType;
using server::Outage;

class EconomyTest : public SessionTest {
protected:
    /// The currency, the balance and the change.
    using Change = std::tuple<CurrencyType, int, int>;

    EconomyTest() {
        GameEventsManager::Instance()->OnCurrencyValueChanged.Add(
            &listener,
            [this](CurrencyType type, int balance, int delta) { changes.emplace_back(type, balance, delta); });
    }

    // Looks the card up anew on each call, so a test gets the inventory as it stands at that
    // moment.
    static CardPtr Striker() { return FindCard(Session().InventoryCards(), "Corvin Halbek"); }

    std::vector<Change> changes;
};

TEST_F(EconomyTest, SpendingAfterARewardIsAnnouncedAsALoss) {
    Session().UpdateStats(0, 500, -5);
    Session().GrantItemCopies("Corvin Halbek", 10);
    Settle();
    // The 500 coins come on top of 100, which gives 600. Gems are announced too, with a change of
    // 0, and prestige may fall below zero. The order of the three is left open.
    EXPECT_THAT(changes,
                testing::UnorderedElementsAre(Change(GEMS, 20, 0), Change(COIN, 600, 500), Change(PRESTIGE, -5, -5)));

    int level = 0;
    Session().LevelUpCard(*Striker()->itemInstance, {&listener, [&](int reached) { level = reached; }}, {});
    Settle();
    EXPECT_EQ(level, 2);
    // Level 2 costs 80 coins: 600 - 80 = 520. The list still holds the earlier announcements,
    // hence back().
    EXPECT_EQ(changes.back(), Change(COIN, 520, -80));
}

TEST_F(EconomyTest, ALootBoxAddsToTheBalancesAndTheCards) {
    Session().DebugGrantLootbox(2);
    Settle();
    Session().RefreshbyCheck();
    Settle();
    // The position in the counts is the tier, so one box of tier 2 gives {0, 0, 1, 0}.
    EXPECT_EQ(Session().LootBoxes(), (LootBoxCounts{0, 0, 1, 0}));

    std::optional<online::OpenedLootBox> won;
    Session().OpenLootbox(2, Keep(won), {});
    Settle();
    ASSERT_TRUE(won);
    // ElementsAre also fixes the order and the number of entries, so granting the box and
    // refreshing must not have announced anything before these two.
    EXPECT_THAT(changes, testing::ElementsAre(Change(COIN, 100 + won->newCoins, won->newCoins),
                                              Change(GEMS, 20 + won->newGems, won->newGems)));
    ASSERT_FALSE(won->newCards.empty());
    for (const ItemInstance& card : won->newCards) EXPECT_TRUE(FindCard(Session().InventoryCards(), card.ItemId));

    std::optional<std::string> error;
    Session().OpenLootbox(2, {}, Keep(error));
    Settle();
    // The only box is used up, so the second opening has to report an error. A callback that never
    // ran leaves the optional empty and fails here as well.
    EXPECT_NE(error.value_or(""), "");
}

TEST_F(EconomyTest, TheSpecialOfferIsBoughtAtTheStoresPrice) {
    Session().UpdateStats(0, 1000, 0);
    Settle();
    int bought = 0;
    std::optional<std::string> error;
    const auto buyAll = [&](const std::string& store, const std::string&, const std::vector<online::StoreItem>& items) {
        for (const online::StoreItem& item : items) {
            // The item is rebuilt with the store's prices, and the currency is that of its first
            // price, so an item without prices must not get here.
            Session().PurchaseUsingVirtualCurrency({.ItemId = item.ItemId, .prices = item.prices},
                                                   item.prices.begin()->first, store, Count(bought), Keep(error));
        }
    };
    Session().GetSpecialOffer({&listener, buyAll});
    Settle();
    // One purchase goes through, while another must end in an error, so both outcomes of buying
    // are covered.
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(error) << "the gems are not enough for the team";
}

TEST_F(EconomyTest, EveryCallEndsInExactlyOneCallback) {
    int succeeded = 0, failed = 0;
    const Callback<> success = Count(succeeded), failure = Count(failed);
    const TextCallback failureText = Count<const std::string&>(failed);
    PlayFabAuthManager& session = Session();

    struct Call {
        // The outage is planned under this name, so it has to be the one under which the backend
        // receives the call.
        std::string name;
        // True if the call needs the contents of the reply. A call that doesn't may succeed on an
        // empty or unreadable result.
        bool readsReply;
        std::function<void()> make;
    };
    const Call calls[] = {
        {"GrantItem", false, [&] { session.GrantItem(Striker()->catalogItem, success, failure); }},
        {"GrantTeam", false, [&] { session.GrantTeam("Kelmora Tide", success, failure); }},
        {"updateTeam", false, [&] { Game().currentTeamRoster.UpdateTeam(Cards(), true, success, failure); }},
        {"updateUserDataShareWithTolvaring", false,
         [&] { session.UpdateUserDataShareWithTolvaring(success, failure); }},
        {"checkInventoryAndReturn", true, [&] { session.GetInventory(success, failure); }},
        {"inviteFriendToPlay", true, [&] { session.InviteAllFriendsToPlay(success, failureText); }},
        {"openLootbox", true,
         [&] { session.OpenLootbox(0, IgnoringReason<online::OpenedLootBox>(success), failureText); }},
        {"GrantItemCopies", true, [&] { session.GrantItemCopies("Corvin Halbek", 1, success, failure); }},
    };
    for (const Call& call : calls) {
        using enum Outage;
        for (const Outage outage : {NoAnswer, Refusal, ScriptError, Declined, EmptyResult, UnreadableResult}) {
            // Both tallies start again for each pair of call and outage, as the lambdas share
            // them.
            succeeded = failed = 0;
            Outages().Plan(call.name, outage, 1);
            call.make();
            Settle();
            // With EmptyResult, GrantItem must give (1, 0) but openLootbox (0, 1). Comparing the
            // pair also catches silence, (0, 0), and a double answer, (1, 1).
            const bool passes = !call.readsReply && (outage == EmptyResult || outage == UnreadableResult);
            EXPECT_EQ(std::pair(succeeded, failed), passes ? std::pair(1, 0) : std::pair(0, 1))
                << call.name << ", outage " << static_cast<int>(outage);
        }
    }
}

TEST_F(EconomyTest, ABattleIsOpenedAndClosed) {
    std::optional<std::string> battle;
    Session().SendBattleLogStart(false, false, "City", Keep(battle));
    Settle();
    // The id from the start closes the same battle; value() throws if the start never answered. No
    // callback is passed here, so the log is what shows the end.
    Session().SendBattleLogFinish(battle.value(), 3, 1, false, false, "City");
    Settle();
    EXPECT_TRUE(log.Has("Send battle log on finish!"));
}

}  // namespace
}  // namespace vandoria
