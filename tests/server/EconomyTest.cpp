/*
 * Runs the economy's scripts and purchases, then compares balances and copies with what the
 * replies promised. The option that makes the services check grants is left alone here, so tests
 * hand out the copies and currency they need before spending them. Ann's purse starts at 100 coins
 * and 20 gems, and the expected numbers build on that. Her cards arrive with an inventory check or
 * a grant, not at login.
 */
#include "server/ServerTest.h"

namespace vandoria::server {
namespace {

constexpr char kStarter[] = "Corvin Halbek";

std::vector<std::string> ItemIds(const std::vector<ItemInstance>& items) {
    std::vector<std::string> ids;
    for (const ItemInstance& item : items) ids.push_back(item.ItemId);
    return ids;
}

class Economy : public ServerTest {
protected:
    // A missing item and one without a use count both read as 0 copies.
    int Copies(const std::string& id) { return ann.Owned(id).value_or(ItemInstance{}).RemainingUses.value_or(0); }

    // A failed ASSERT leaves this helper, not the test that called it, which runs on without the
    // copies.
    void GrantCopies(int count) {
        const GrantCopiesArgument copies{ann.Id(), std::vector<std::string>(count, kStarter)};
        ASSERT_TRUE(ann.Function("GrantItemCopies", copies).success);
    }

    CardLevelUpCloudReponse LevelUp() {
        const CardArgument card{ann.Owned(kStarter)->ItemInstanceId};
        return ann.Script<CardLevelUpCloudReponse>("cardLevelUpAndReturnInventory", card);
    }

    OpenLootboxCloudReponse Open(int tier) {
        return ann.Script<OpenLootboxCloudReponse>("openLootbox", LootBoxArgument{tier});
    }
};

TEST_F(Economy, OverlappingChecksGrantTheStarterTeamOnce) {
    for (int i = 0; i < 3; ++i) ann.backend.RunScript("checkInventoryAndReturn", "", {}, {});
    ann.Settle();

    const LoginInventoryResponse data = ann.CheckInventory();
    ASSERT_EQ(data.inventory.size(), 5u);
    EXPECT_THAT(data.inventory, Each(Field(&ItemInstance::RemainingUses, 1)));
    EXPECT_EQ(ItemIds(data.teamRoster), ann.Owned("Rivazarozi Vavuda")->bundleContents);
    EXPECT_THAT(ItemIds(data.teamRoster), Contains(kStarter));
    EXPECT_EQ(data.tagStatus, TagStatus::noRelatedTag);
}

TEST_F(Economy, AnEarnedCollectibleCanJoinTheRoster) {
    constexpr char kSkin[] = "corvin halbek_gold";
    ann.Function("SyncPlayerNftsClient");
    EXPECT_FALSE(ann.Owned(kSkin));
    ann.Script("updateLeaderboards", ScoreArgument{10});
    ann.Function("SyncPlayerNftsClient");
    ann.Function("SyncPlayerNftsClient");
    ASSERT_EQ(Copies(kSkin), 1);
    EXPECT_THAT(ann.Do(&Backend::GetCatalog, "NFT_Season_2022").items, Contains(Field(&CatalogItem::ItemId, kSkin)));

    TeamMembersArgument team;
    for (const ItemInstance& card : ann.CheckInventory().teamRoster) team.TeamMembers.push_back(card.ItemInstanceId);
    // The skin takes the last place instead of being appended, so the team keeps its size.
    team.TeamMembers.back() = ann.Owned(kSkin)->ItemInstanceId;
    EXPECT_TRUE(ann.Script("updateTeam", team).success);
    EXPECT_EQ(ann.CheckInventory().teamRoster.back().ItemId, kSkin);
}

TEST_F(Economy, AnUpgradeTakesCopiesAndCoinsButNeverTheLastCopy) {
    GrantCopies(9);
    EXPECT_EQ(LevelUp().data.message, "Not enough copies");

    // The tenth granted copy tips it. One copy is left afterwards, so the upgrade's price has to
    // be met without the last one.
    GrantCopies(1);
    const CardLevelUp upgraded = LevelUp().data;
    EXPECT_EQ(upgraded.updatedLevel, 2);
    // 100 coins less a price of 80.
    EXPECT_EQ(upgraded.updatedGD, 20);
    EXPECT_EQ(Copies(kStarter), 1);
    EXPECT_EQ(ann.Owned(kStarter)->CustomData.at("Level"), "2");

    GrantCopies(20);
    // 21 copies are enough here, so money is what is short, and no copy is taken. This refusal is
    // read from the reply's own message, the one about copies from its data.
    EXPECT_EQ(LevelUp().message, "Insufficient funds");
    EXPECT_EQ(Copies(kStarter), 21);
}

TEST_F(Economy, UpgradesEndWithTheLevelTables) {
    ann.Do(&Backend::AddCurrency, kCoins, 1'000'000);
    // 700 copies and a million coins outlast the nine upgrades, so the level table is what stops
    // the tenth.
    for (int i = 0; i < 7; ++i) GrantCopies(100);
    for (int level = 2; level <= 10; ++level) ASSERT_EQ(LevelUp().data.updatedLevel, level);
    EXPECT_EQ(LevelUp().data.message, "This card is at its highest level");
}

TEST_F(Economy, ALootBoxCreditsExactlyWhatItShows) {
    ann.CheckInventory();
    for (int box = 0; box < 12; ++box) {
        const int tier = box % 4;
        InventoryResult expected = ann.Do(&Backend::GetInventory);
        std::map<std::string, int> copies;
        // This map starts as the inventory before the box is granted. What the box shows is added
        // to it, and the sum must equal the inventory after the opening, by which time the box
        // itself must be gone.
        for (const ItemInstance& item : expected.items) copies[item.ItemId] = *item.RemainingUses;

        ASSERT_TRUE(ann.Script("debugGrantLootbox", LootBoxArgument{tier}).success);
        const OpenedLootBox loot = Open(tier).data;
        EXPECT_GT(loot.newCards.size() + loot.newExperienceCards.size(), 0u);
        // emplace reports false for a key that exists, so a card shown as new must not have been
        // owned. In the next loop at throws for an unknown card, so extra copies need a card
        // already there.
        for (const ItemInstance& card : loot.newCards)
            EXPECT_TRUE(copies.emplace(card.ItemId, *card.RemainingUses).second);
        for (const auto& [card, granted] : loot.newExperienceCards) copies.at(card.ItemId) += granted;

        EXPECT_EQ(loot.updatedInventory.size(), copies.size());
        for (const ItemInstance& item : loot.updatedInventory) EXPECT_EQ(item.RemainingUses, copies[item.ItemId]);
        EXPECT_EQ(ann.Balance(kCoins), expected.balances[kCoins] + loot.newCoins);
        EXPECT_EQ(ann.Balance(kGems), expected.balances[kGems] + loot.newGems);
        EXPECT_FALSE(Open(tier).success);
    }
}

TEST_F(Economy, APurchaseChargesTheListedPriceAndUnpacksTheBundle) {
    ann.Do(&Backend::Purchase, PurchaseRequest{"CoinPouch", kGems, 10});
    // 100 + 150 coins and 20 - 10 gems.
    EXPECT_EQ(ann.Do(&Backend::GetInventory).balances, (Amounts{{kCoins, 250}, {kGems, 10}}));
    EXPECT_THAT(ann.Do(&Backend::GetInventory).items, IsEmpty());

    const std::string offer = ann.login.payload.titleData.at("specialOffer");
    const StoreItem teamPack = ann.Do(&Backend::GetStore, offer).items.front();
    const int price = teamPack.prices.at(kGems);
    EXPECT_EQ(ann.Do(&Backend::AddCurrency, kGems, price).balance, 10 + price);
    // The same price is refused without the offer's name and accepted with it below, as the price
    // depends on the store that the request names.
    EXPECT_EQ(ann.Try(&Backend::Purchase, PurchaseRequest{teamPack.ItemId, kGems, price}).error.message, "Wrong price");

    const InventoryResult after = ann.Do(&Backend::Purchase, PurchaseRequest{teamPack.ItemId, kGems, price, offer});
    EXPECT_EQ(after.balances.at(kGems), 10);
    ASSERT_EQ(after.items.size(), 5u);
    EXPECT_THAT(ItemIds(after.items), IsSupersetOf(after.items.front().bundleContents));
}

TEST_F(Economy, PurchasesAtOnceWithMoneyForOneBuyOne) {
    int bought = 0;
    std::vector<std::string> refusals;
    for (int i = 0; i < 8; ++i) {
        // Sent without waiting for an answer, so eight requests compete for 100 coins. The
        // callbacks write to locals of this test, hence Settle before these are read.
        ann.backend.Purchase({"BuyBronzeBox", kCoins, 100}, {&ann.backend, [&](const InventoryResult&) { ++bought; }},
                             {&ann.backend, [&](const BackendError& error) { refusals.push_back(error.message); }});
    }
    ann.Settle();

    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refusals, std::vector<std::string>(7, "Insufficient funds"));
    EXPECT_EQ(Copies("LootBox0"), 1);
    EXPECT_EQ(ann.Balance(kCoins), 0);
}

}  // namespace
}  // namespace vandoria::server
