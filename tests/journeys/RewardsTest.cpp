/*
 * Checks that purchases and trophy road prizes are paid and granted once, and that the player can
 * go on after a request fails. Both groups of tests start from a veteran given funds and prestige,
 * and compare the balances on screen with the server's. Failures are planned by request name
 * before the tap that sends the request, and counts of arrivals show what was really sent. Edits
 * to the session's catalogue or to the road are made before the page that shows them is opened
 * again.
 */
#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/text/Text.h"
#include "progression/currency/MultipleCurrencyUIComponent.h"
#include "progression/currency/SingleCurrencyUIComponent.h"
#include "progression/store/StorePage.h"
#include "progression/trophyroad/TrophyRoadPage.h"
#include "server/Services.h"
#include "server/api/Outages.h"
#include "shell/pages/PagesManager.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {
namespace {

using server::Outage;
/// Coins and gems.
using Purse = std::pair<int, int>;

struct RewardsTest : JourneyTest {
    static PlayFabAuthManager& Session() { return *PlayFabAuthManager::Instance(); }
    // Looked up at each call, because it belongs to the game now running and a restart may bring
    // another.
    server::Outages& Requests() { return driver->GetGame().EmbeddedServices()->PlannedOutages(); }

    void Arrive(Purse extra, int prestige) {
        LaunchAsVeteran();
        // A purse holds coins first, but UpdateStats takes gems first, hence the swap. The restart
        // below makes the pages start from the new values.
        Session().UpdateStats(extra.second, extra.first, prestige);
        driver->Run(0.5);
        Restart();
    }

    void Restart() {
        LogIn();
        driver->WaitForPage("DashboardPage");
        driver->Run(1);
    }

    void Press(const std::string& name) {
        driver->WaitForControl(name);
        driver->Tap(name);
        driver->Run(0.6);
    }

    /// Scrolls to a button, and taps where it is that many times.
    void TapInList(Button& button, int times) {
        button.Object().GetInParents<ScrollView>()->CentreOn(button.GetRect());
        // The point is worked out once, so repeated taps hit the same spot even if the first one
        // changes the button. Screen areas and taps count height from opposite edges: at a height
        // of 720, a centre at 200 is tapped at 520.
        const Vec2 point = button.GetRect().ScreenArea().Centre();
        for (int i = 0; i < times; ++i) driver->Tap(Vec2(point.x, options.height - point.y));
    }

    /// What the screen shows, which must be what the server holds.
    Purse Balances() {
        const auto shown = [](CurrencyType type) {
            return MultipleCurrencyUIComponent::Counter(type)->CurrentCurrencyValue;
        };
        // Read before the server is asked, so that the answer cannot bring a stale counter up to
        // date first.
        const Purse onScreen{shown(CurrencyType::COIN), shown(CurrencyType::GEMS)};
        // No balance is negative, so an answer that fails to come in time cannot pass for a match.
        Purse held{-1, -1};
        Session().RetrieveCurrencyValues({&Session(), [&](bool, int coins, int gems) { held = {coins, gems}; }});
        driver->Run(0.2);
        EXPECT_EQ(onScreen, held);
        return held;
    }

    void OpenBoxAndReturnTo(const std::string& tier, const std::string& page) {
        driver->WaitForText("Open this " + tier);
        Press("Open");
        // The number of cards varies, so Continue is tapped whenever it is there, for at most 200
        // rounds of half a second. The assertion after the loop ends this method only, not the
        // test that called it.
        for (int taps = 0; taps < 200 && driver->See().page != page; ++taps) {
            if (driver->CanTap("Continue")) driver->Tap("Continue");
            driver->Run(0.5);
        }
        ASSERT_EQ(driver->See().page, page);
        driver->Run(0.6);
    }

    // Leaving a page and opening it again makes it show the session's data as they are now,
    // including what a test has edited.
    void ReturnTo(const std::string& button) {
        Press("Back");
        Press(button);
    }
};

struct StoreTest : RewardsTest {
    StoreTest() {
        // The veteran has 100 coins and 20 gems of his own, so every store test starts with 1000
        // coins and 500 gems.
        Arrive({900, 480}, 0);
        Press("Store");
    }

    static StoreGridItem& Tile(const std::string& itemId) {
        for (const Ref<StoreGridItem>& tile : FindAllByType<StoreGridItem>()) {
            if (tile->item.ItemId == itemId) return *tile;
        }
        throw std::runtime_error("no tile sells " + itemId);
    }

    // Gives the session's own entry, so a change to it reaches the store when that is next opened.
    // The id must be in the catalogue, since the search result is used unchecked.
    static CatalogItem& Listed(const std::string& itemId) {
        return *std::ranges::find(Session().CatalogItems, itemId, &CatalogItem::ItemId);
    }

    /// Always with a double tap on the confirmation.
    void Buy(const std::string& itemId) {
        TapInList(*Tile(itemId).Object().GetInChildren<ButtonExt>(), 1);
        driver->Run(0.6);
        Shoot("confirm-" + itemId);
        driver->Tap("Confirm");
        // The second tap is made only if the button is still there. A purchase sent twice would
        // show in the balances.
        if (driver->CanTap("Confirm")) driver->Tap("Confirm");
        driver->Run(0.3);
    }

    void ExpectNoticeThenAWayOut(const std::string& text) {
        EXPECT_TRUE(driver->ShowsText(text)) << text;
        // A notice is gone after 2.1 seconds, and only then is the way back checked.
        driver->Run(2.1);
        EXPECT_FALSE(driver->ShowsText(text));
        EXPECT_TRUE(driver->CanTap("Back"));
    }
};

TEST_F(StoreTest, ABoxOfEachTierIsPaidOnceAndOpened) {
    Shoot("store");
    const std::tuple<const char*, const char*, Purse> boxes[] = {{"BuyBronzeBox", "BRONZE", {100, 0}},
                                                                 {"BuySilverBox", "SILVER", {280, 0}},
                                                                 {"BuyGoldBox", "GOLD", {0, 60}},
                                                                 {"BuyBlackBox", "BLACK", {0, 150}}};
    for (const auto& [itemId, tier, price] : boxes) {
        const Purse before = Balances();
        Buy(itemId);
        EXPECT_EQ(Balances(), Purse(before.first - price.first, before.second - price.second));
        OpenBoxAndReturnTo(tier, "StorePage");
        EXPECT_FALSE(driver->CanTap("Confirm"));
    }
    Balances();
    Shoot("store-boxes");
    // Four boxes make four requests, although each confirmation may have been tapped twice.
    EXPECT_EQ(Requests().Arrivals("purchase"), 4);
}

TEST_F(StoreTest, AnOfferCostsItsOwnPriceAndANewTeamIsShownOff) {
    EXPECT_TRUE(driver->ShowsText("Special offer"));
    // The offers' own prices, and those of the catalogue that they are cut from.
    for (const char* price : {"120", "200", "560", "750"}) EXPECT_TRUE(driver->ShowsText(price)) << price;
    Press("Buy#2");
    Shoot("confirm-half");
    EXPECT_TRUE(driver->ShowsText("750"));
    Press("Decline");
    Buy("BoltsTeamPack");
    driver->WaitForPage("NewTeamPage");
    EXPECT_TRUE(driver->ShowsText("Zandoru Bolts"));
    Press("Continue");
    EXPECT_EQ(driver->See().page, "StorePage");
    // Gems fall from 500 to 380, so the pack cost the offer's 120.
    EXPECT_EQ(Balances(), Purse(1000, 380));
}

TEST_F(StoreTest, EveryOutcomeOfAPurchaseLeavesTheBalancesRightAndAWayOut) {
    EXPECT_EQ(Tile("CoinChest").amountText->GetText(), "1500");
    Buy("CoinPouch");
    Shoot("store-purchased");
    ExpectNoticeThenAWayOut("Purchased: Pouch of Coins");
    Shoot("store-coins");
    // A pouch gives 150 coins for 10 gems.
    EXPECT_EQ(Balances(), Purse(1150, 490));

    Requests().Plan("purchase", Outage::NoAnswer, 1);
    Buy("CoinPouch");
    ExpectNoticeThenAWayOut("No connection");
    EXPECT_EQ(Balances(), Purse(1150, 490));

    // The purchase itself succeeds and only the inventory's refresh is refused. The notice
    // therefore stays at "Purchasing...", while the balances move on to 1300 and 480.
    Requests().Plan("get-inventory", Outage::Refusal, 1);
    Buy("CoinPouch");
    ExpectNoticeThenAWayOut("Purchasing...");
    EXPECT_EQ(Balances(), Purse(1300, 480));

    // A chest gives 1500 coins for 80 gems, so 480 gems pay for six: 1300 + 6 * 1500 is 10300. The
    // seventh is the one refused.
    for (int i = 0; i < 7; ++i) {
        driver->Run(2.1);
        Buy("CoinChest");
    }
    ExpectNoticeThenAWayOut("You can't afford this yet.");
    EXPECT_EQ(Balances(), Purse(10300, 0));
}

TEST_F(StoreTest, ADropIsCheckedBeforeItIsPaidAndStaysOwedUntilItIsGranted) {
    // One drop is empty and the other names somebody unknown after a valid name. Both are turned
    // down before any purchase is sent.
    for (const char* broken : {R"({"items":[]})", R"({"items":["Fenn Ashgrov","Nobody"]})"}) {
        Listed("RareCardPack").CustomData = broken;
        ReturnTo("Store");
        Buy("RareCardPack");
        ExpectNoticeThenAWayOut("Something went wrong!");
    }
    EXPECT_EQ(Requests().Arrivals("purchase"), 0);

    const auto buyFenn = [&] {
        // Set anew for each purchase, because the broken value is still there at first and a
        // restart may load the catalogue again.
        Listed("RareCardPack").CustomData = R"({"items":["Fenn Ashgrov"]})";
        ReturnTo("Store");
        Buy("RareCardPack");
    };
    Requests().Plan("GrantItem", Outage::Declined, 1);
    buyFenn();
    ExpectNoticeThenAWayOut("Something went wrong!");
    // The 60 coins are gone though the grant was declined, so the player is now owed the card.
    EXPECT_EQ(Balances(), Purse(940, 500));

    Restart();
    Press("Store");
    // Opening the store after the restart grants what is owed, without another payment.
    driver->WaitForPage("NewPlayerPage");
    Press("Continue");
    buyFenn();
    Shoot("store-energy-card");
    ExpectNoticeThenAWayOut("Purchased: Rare Card\nYou found an energy card for Fenn Ashgrov!");
    EXPECT_EQ(Balances(), Purse(880, 500));
    // The owed grant brought the player himself, and the second purchase found him already owned,
    // so it added a use.
    EXPECT_EQ(FindItem(Session().Inventory, "Fenn Ashgrov")->RemainingUses, 2);
}

TEST_F(StoreTest, AnUnpricedItemCannotBeBoughtAndAnEmptyStoreSaysSo) {
    Listed("CoinPouch").prices.clear();
    ReturnTo("Store");
    TapInList(*Tile("CoinPouch").Object().GetInChildren<ButtonExt>(), 1);
    driver->Run(0.5);
    EXPECT_TRUE(driver->ShowsText("???"));
    EXPECT_FALSE(driver->CanTap("Confirm"));

    // The store can be filled from the catalogue or from its own request, so both have to yield
    // nothing.
    std::erase_if(Session().CatalogItems, [](const CatalogItem& item) { return item.ItemClass.starts_with("store_"); });
    Requests().Plan("get-store", Outage::Refusal);
    ReturnTo("Store");
    Shoot("store-empty");
    EXPECT_TRUE(driver->ShowsText("The shelves are empty"));
}

struct TrophyRoadTest : RewardsTest {
    // The values are positions along the road, used as indices by Segment, so they must keep the
    // order of its prizes.
    enum Prize { kBox, kCoins, kGems, kTeam, kMoreCoins, kSilverBox, kCard, kOutOfReach };

    // A prestige of 130 reaches the card at 120, but not the prize after it.
    TrophyRoadTest() { Arrive({0, 0}, 130); }

    // Inactive segments are included, or the positions would shift.
    static TrophyPathBar& Segment(Prize prize) { return *FindAllByType<TrophyPathBar>(Inactive::Include).at(prize); }
    static bool Offers(Prize prize) { return Segment(prize).button->IsInteractable(); }

    void Claim(Prize prize) {
        // Two taps, so that a prize granted at each tap would show in the balances or the
        // requests.
        TapInList(*Segment(prize).button, 2);
        driver->Run(0.4);
    }
};

TEST_F(TrophyRoadTest, EveryKindOfPrizeIsGivenOnceAndStaysClaimed) {
    Press("TrophyRoad");
    Shoot("road");
    Claim(kGems);
    Claim(kCoins);
    if (const char* folder = std::getenv("VANDORIA_SHOTS")) driver->Shoot(fmt::format("{}/road-coins.png", folder));
    EXPECT_EQ(Balances(), Purse(150, 30));

    Claim(kTeam);
    driver->WaitForPage("NewTeamPage");
    EXPECT_TRUE(driver->ShowsText("Emberfall Foxes"));
    Press("Continue");
    Claim(kBox);
    OpenBoxAndReturnTo("BRONZE", "HeroPath");
    Balances();
    Claim(kCard);
    EXPECT_TRUE(FindItem(Session().Inventory, "Ilio Marenco"));
    Claim(kOutOfReach);
    Shoot("road-ahead");
    // The team and the card are the two items. The box has a request of its own, and the prize out
    // of reach sent none.
    EXPECT_EQ(Requests().Arrivals("GrantItem"), 2);
    EXPECT_EQ(Requests().Arrivals("debugGrantLootbox"), 1);

    Restart();
    std::vector<int> stored;
    for (const PrizePtr& prize : Session().localTrophyRoad.prizes) stored.push_back(prize->TrophyNeeded);
    // These are the prestige marks of the five claimed prizes in rising order, though the gems
    // were claimed first. The two prizes skipped before the card are absent.
    EXPECT_EQ(stored, (std::vector{5, 15, 30, 50, 120}));
    Press("TrophyRoad");
    Shoot("road-claimed");
    EXPECT_FALSE(Offers(kTeam));
    EXPECT_TRUE(Offers(kMoreCoins));
}

TEST_F(TrophyRoadTest, AFailedGrantIsOfferedAgainAndOneUnderWayIsNot) {
    Requests().Plan("get-content-address", Outage::Refusal);
    Press("TrophyRoad");
    const std::tuple<Prize, const char*, Outage> failures[] = {{kCoins, "add-currency", Outage::NoAnswer},
                                                               {kBox, "debugGrantLootbox", Outage::ScriptError},
                                                               {kTeam, "GrantItem", Outage::Declined}};
    for (const auto& [prize, request, outage] : failures) {
        Requests().Plan(request, outage, 1);
        Claim(prize);
        // The prize is withheld even after the failure, until the page is opened again.
        EXPECT_FALSE(Offers(prize)) << request;
        ReturnTo("TrophyRoad");
        EXPECT_TRUE(Offers(prize)) << request;
    }
    EXPECT_TRUE(Session().localTrophyRoad.prizes.empty());

    // Claimed directly, with no time run before the pages are shown again, so the request is still
    // under way when the offer is checked.
    Segment(kCoins).Claim();
    for (const char* page : {"DashboardPage", "HeroPath"}) PagesManager::Instance()->ShowPagesWithName(page);
    EXPECT_FALSE(Offers(kCoins));
    driver->Run(0.5);
    // Only one grant of 50 coins was added to the veteran's 100, and his 20 gems are untouched.
    EXPECT_EQ(Balances(), Purse(150, 20));
}

TEST_F(TrophyRoadTest, AClaimThatCouldNotBeWrittenIsNotOfferedAfterARestart) {
    Press("TrophyRoad");
    // The coins are granted, but the note that they were claimed is refused.
    Requests().Plan("update-user-data", Outage::Refusal);
    Claim(kCoins);
    Restart();
    EXPECT_TRUE(Session().localTrophyRoad.prizes.empty());
    Press("TrophyRoad");
    // The server's list is still empty, yet the prize is not offered, so the claim is remembered
    // elsewhere. By the next restart it has reached the server.
    EXPECT_FALSE(Offers(kCoins));
    Restart();
    EXPECT_EQ(Session().localTrophyRoad.prizes.size(), 1u);
}

TEST_F(TrophyRoadTest, AnEmptyRoadSaysSo) {
    GlobalGameManager::Instance()->remoteTrophyRoad = {};
    Press("TrophyRoad");
    Shoot("road-empty");
    EXPECT_TRUE(driver->ShowsText("New prizes are on their way"));
}

TEST(PrizeKindTest, TheLastMatchInAnIdDecides) {
    using enum PrizeKind::Type;
    // The word for a box is found in capitals or not, but "coins+50" lacks its capital and is
    // taken for an item. A number after the plus is the amount; without one, coins count 5 and
    // gems 1.
    const std::tuple<const char*, PrizeKind::Type, int> cases[] = {
        {"lootboxCoins", LootBox, 0}, {"LootBoxSilver2", LootBox, 2}, {"BLACK lootbox", LootBox, 3},
        {"CoinsGems", Coins, 5},      {"Coins+100", Coins, 100},      {"Gems", Gems, 1},
        {"Gems+25", Gems, 25},        {"coins+50", Item, 0}};
    for (const auto& [id, type, value] : cases) {
        EXPECT_EQ(PrizeKind::Of(id).type, type) << id;
        EXPECT_EQ(PrizeKind::Of(id).value, value) << id;
    }
}

}  // namespace
}  // namespace vandoria
