/*
 * Plays through the card, roster, loot box and reveal pages with taps, and compares what they show
 * with the session and the server. The fixture starts on the dashboard, and its helpers grant
 * copies, coins, looks or boxes and then refresh the session, since the pages work on the
 * session's inventory. Outages are planned under the server's function names, and their arrival
 * counts show whether a tap sent a request. Pages are left and opened again where they have to
 * pick up a change.
 */
#include <regex>

#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "match/hud/FetchPlayerInfoAndSprites.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/text/Text.h"
#include "progression/cards/CardRules.h"
#include "progression/cards/reveal/NewPlayerPage.h"
#include "progression/cards/reveal/NewTeamPage.h"
#include "progression/currency/MultipleCurrencyUIComponent.h"
#include "progression/currency/SingleCurrencyUIComponent.h"
#include "progression/loot/LootBoxPage.h"
#include "progression/roster/TeamRosterPage.h"
#include "progression/roster/TeamRosterUIElement.h"
#include "server/Services.h"
#include "server/api/Outages.h"
#include "shell/pages/PagesManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr char kLevelUp[] = "cardLevelUpAndReturnInventory";
constexpr char kOpenBox[] = "openLootbox";

struct CardPagesTest : JourneyTest {
    CardPagesTest() {
        LaunchAsVeteran();
        driver->WaitForPage("DashboardPage");
        driver->Run(0.5);
    }

    static PlayFabAuthManager& Session() { return *PlayFabAuthManager::Instance(); }
    static GlobalGameManager& Game() { return *GlobalGameManager::Instance(); }
    // The keeper has the first place of the roster. After another choice this gives the new
    // keeper's id, which is how the tests see that a selection took effect.
    static std::string KeeperId() { return Game().currentTeamRoster.itemInstances.at(0).value().ItemId; }
    static CardPtr Keeper() { return FindCard(Session().InventoryCards(), KeeperId()); }
    static void ShowPage(const std::string& name) { PagesManager::Instance()->ShowPagesWithName(name); }
    server::Outages& Outages() { return driver->GetGame().EmbeddedServices()->PlannedOutages(); }

    // Lets half a second pass after the tap. Tests that need two taps close together use the
    // driver's Tap directly.
    void Press(const std::string& name) {
        driver->WaitForControl(name);
        driver->Tap(name);
        driver->Run(0.5);
    }

    /// Lets the session see what was granted.
    void Refresh() {
        // The first wait lets the grants reach the server before the inventory is read, the second
        // lets the reply arrive.
        driver->Run(0.2);
        Session().RefreshInventory({}, true);
        driver->Run(0.2);
    }

    void GiveKeeper(int copies, int coins) {
        // The copies are the total to reach, whereas the coins are added to the balance. Going
        // from 4 copies to 30 grants 26.
        Session().GrantItemCopies(KeeperId(), copies - CardRules::CopiesOf(*Keeper()).value());
        Session().UpdateStats(0, coins, 0);
        Refresh();
    }

    /// The collectibles that come with some prestige, among them a look of the keeper.
    void GiveLooks() {
        Session().UpdateStats(0, 0, 250);
        // The prestige has to be on the server before the synchronisation asks for the
        // collectibles it has earned.
        driver->Run(0.2);
        Session().SyncPlayerNftsClient({}, {});
        Refresh();
    }

    void GiveBoxes(std::initializer_list<int> tiers) {
        for (const int tier : tiers) Session().DebugGrantLootbox(tier);
        Refresh();
        // The counts themselves are not needed; the call comes after the refresh so that it sees
        // the granted boxes.
        Session().LootBoxes();
        driver->WaitForPage("LootBoxPage");
    }

    /// The coins on screen, which must be the server's.
    int Coins() {
        // Read before the refresh, which could correct the counter and so hide a wrong display.
        const int shown = MultipleCurrencyUIComponent::Counter(CurrencyType::COIN)->CurrentCurrencyValue;
        Refresh();
        EXPECT_EQ(shown, Session().InventoryRes.value().balances.at(online::kCoins));
        return shown;
    }

    void OpenKeeper() {
        Press("Team");
        Press("Info");
    }

    /// The texts on screen that are a count against its maximum, such as "4/10".
    std::vector<std::string> Fractions() const {
        std::vector<std::string> fractions;
        for (const std::string& text : driver->See().texts) {
            // The whole text has to match, so "20/15" is taken but a longer text with a fraction
            // in it is not.
            if (std::regex_match(text, std::regex(R"(\d+/\d+)"))) fractions.push_back(text);
        }
        return fractions;
    }

    /// Taps through an opening up to its recap, and returns the counts of the items that were left.
    std::string RevealAll(const std::string& shots) {
        std::string counts;
        driver->WaitForText("Items left");
        for (int item = 0; !driver->ShowsText("You got"); ++item) {
            driver->Run(2.2);
            Shoot(fmt::format("{}-{}", shots, item));
            const std::vector<std::string> texts = driver->See().texts;
            // The count is the text that follows its label, so the label must be on screen here.
            // The counts are joined without a gap: 3, 2, 1 and 0 become "3210".
            counts += *std::next(std::ranges::find(texts, "Items left"));
            Press("Continue");
        }
        driver->Run(3);
        Shoot(shots + "-recap");
        return counts;
    }
};

TEST_F(CardPagesTest, HintsLeadThroughTheFirstUpgradeAndADoubleTapPaysOnce) {
    GiveKeeper(30, 900);
    // The expected balance is worked out before the upgrade, from the price for leaving level 1.
    const int coins = Coins() - CardRules::UpgradeCost(CardRules::RarityOf(Keeper()->catalogItem), 1).value();
    Press("Team");
    driver->WaitForText("Tap UPGRADE!");
    Shoot("roster-hint");
    Press("Info");
    driver->WaitForText("Upgrade him now!");
    Shoot("card-hint");
    Press("Upgrade");
    driver->WaitForText("what he gains");
    EXPECT_TRUE(driver->ShowsText("Upgrade to level 2?"));
    Shoot("card-confirm");

    driver->Tap("Confirm");
    // Follows at once, without the pause of Press, so that it falls before the page has dealt with
    // the first tap. One arrival and one payment must come of the two.
    driver->Tap("Confirm");
    driver->WaitForText("is now at level 2");
    Shoot("card-upgraded");
    // Level 2 takes 10 of the 30 copies and leaves 20, and the next level needs 15.
    EXPECT_TRUE(driver->ShowsText("20/15"));
    EXPECT_EQ(Outages().Arrivals(kLevelUp), 1);
    EXPECT_EQ(Coins(), coins);

    Press("Back");
    // The hint stays away although the 20 copies would be enough for another upgrade.
    EXPECT_FALSE(driver->ShowsText("Tap UPGRADE!"));
}

TEST_F(CardPagesTest, AnUpgradeSurvivesAFailureOfEitherRequest) {
    GiveKeeper(30, 900);
    const int coins = Coins();
    OpenKeeper();
    Outages().Plan(kLevelUp, server::Outage::Declined, 1);
    Press("Upgrade");
    Press("Confirm");
    EXPECT_TRUE(driver->CanTap("Back"));
    // A declined upgrade must cost nothing, and the way back must be open again.
    EXPECT_EQ(Coins(), coins);

    // This time the inventory read is refused. The page must show the new level's copies all the
    // same.
    Outages().Plan("get-inventory", server::Outage::Refusal, 1);
    Press("Upgrade");
    Press("Confirm");
    EXPECT_TRUE(driver->ShowsText("20/15"));
    Press("Upgrade");
    Press("Confirm");
    // Level 3 shows that the upgrade before it had counted: this one started from level 2 and took
    // 15 of the 20 copies.
    EXPECT_EQ(CardRules::LevelOf(*Keeper()), 3);
}

TEST_F(CardPagesTest, NoUpgradeIsSentWithoutCopiesCoinsOrAPrice) {
    Press("Team");
    Shoot("roster-new");
    Press("Info");
    Press("Upgrade");
    EXPECT_TRUE(driver->ShowsText("Collect more copies"));
    Shoot("card-new");

    // Exactly the 10 copies for level 2 and no coins, so that the price is now the only obstacle.
    GiveKeeper(10, 0);
    // One price of 5000 for each rarity, more than the player has.
    for (auto& [rarity, prices] : Game().CoinsStackGap) prices = {5000};
    // Going back and opening the card again makes the page take up the new copies and prices.
    for (const char* control : {"Back", "Info", "Upgrade", "Confirm"}) Press(control);
    EXPECT_TRUE(driver->ShowsText("more coins"));

    // With no price known for the upgrade, it must not even reach a question that can be
    // confirmed.
    Game().CoinsStackGap.clear();
    for (const char* control : {"Back", "Info", "Upgrade"}) Press(control);
    EXPECT_FALSE(driver->CanTap("Confirm"));
    // All three refusals are made in the game itself, before anything is sent.
    EXPECT_EQ(Outages().Arrivals(kLevelUp), 0);
}

TEST_F(CardPagesTest, ACollectibleWhoseFootballerIsNotOwnedLeavesTheRosterAlone) {
    // Looks for a collectible whose footballer has no item instance, which means that the player
    // does not own him.
    const auto skin = std::ranges::find_if(
        Session().AllCards(), [](const CardPtr& card) { return card->IsNft && !card->basePlayer()->itemInstance; });
    ASSERT_NE(skin, Session().AllCards().end());
    // The page takes its card from this shared selection, so it has to be set before the page is
    // shown.
    Static<CardSelection>().CurrentTeamElementCard = *skin;
    ShowPage("SoccerInfoPage");
    for (const char* control : {"Upgrade", "Select"}) Press(control);
    Shoot("card-unowned");
    EXPECT_TRUE(driver->CanTap("Skin#2"));
    EXPECT_EQ(driver->See().page, "SoccerInfoPage");
    // Neither button may leave the page or put an empty place into the roster.
    for (const auto& member : Game().currentTeamRoster.itemInstances) EXPECT_TRUE(member);
}

TEST_F(CardPagesTest, ARosterChangeSurvivesABrowseThroughTheTeamsAndARestartAndPlays) {
    const std::string before = KeeperId();
    const TeamPtr own = Game().selectedTeam();
    for (const TeamPtr& team : Game().AllTeams) {
        // The arrows need other teams to go to, so each team but the player's own is granted.
        if (team->name != own->name) Session().GrantItem(team->Team);
    }
    Refresh();
    Press("Team");
    Shoot("roster-full");
    Press("Card#2");
    Press("Select");
    const std::string chosen = KeeperId();
    EXPECT_NE(chosen, before);

    Press("PreviousTeam");
    EXPECT_NE(Game().selectedTeam()->name, own->name);
    Press("Sniper");
    Shoot("roster-other-team");
    Press("NextTeam");
    // Nothing has been saved yet, so the choice must outlast the visit to another team in the
    // session alone.
    EXPECT_EQ(KeeperId(), chosen);
    Press("Save");

    // A new login reads the roster from the server, which shows that Save stored the choice.
    LogIn();
    driver->WaitForPage("DashboardPage");
    EXPECT_EQ(KeeperId(), chosen);
    // The line-ups are searched for the last word of the name, in any capitals.
    const std::string surname = Split(Keeper()->catalogItem.DisplayName, ' ').back();
    Press("Play");
    driver->WaitUntil([] { return FindByType<FetchPlayerInfoAndSprites>(); }, "the line-ups");
    driver->Run(1);
    const std::string lineUps = Join(driver->See().texts, " ");
    EXPECT_TRUE(ContainsIgnoringCase(lineUps, surname)) << lineUps;
}

TEST_F(CardPagesTest, BoxesOfEveryTierOpenInOrderAndThenThePageLeaves) {
    const int coins = Coins();
    // Granted out of order on purpose: tiers 2, 0, 3, 1 must still be opened as 0 to 3, bronze
    // first.
    GiveBoxes({2, 0, 3, 1});
    for (const std::string tier : {"BRONZE", "SILVER", "GOLD", "BLACK"}) {
        driver->WaitForText("Open this " + tier);
        Shoot("loot-" + tier);
        driver->Tap("Open");
        driver->Tap(Vec2(640, 360));
        const std::string counts = RevealAll("loot-" + tier);
        // The joined counts must never rise and must end at 0, as "3210" does. They are compared
        // character by character, which suits counts of one digit.
        EXPECT_TRUE(std::ranges::is_sorted(counts, std::greater()) && counts.ends_with('0')) << counts;
        driver->Tap("Continue");
    }
    driver->WaitForText("No more boxes");
    Shoot("loot-empty");
    // No tap comes before this: the page leaves by itself once the boxes are gone.
    driver->WaitForPage("DashboardPage");
    driver->Run(1);
    EXPECT_EQ(Outages().Arrivals(kOpenBox), 4);
    EXPECT_GT(Coins(), coins);
}

TEST_F(CardPagesTest, ABoxThatFailsToOpenCanBeLeftOrTriedAgain) {
    GiveBoxes({0});
    // Two failures: the first is answered by leaving the page, the second by pressing Open again.
    Outages().Plan(kOpenBox, server::Outage::ScriptError, 2);
    Press("Open");
    Shoot("loot-failed");
    Press("Back");
    driver->Run(2);
    EXPECT_EQ(driver->See().page, "DashboardPage");

    ShowPage("LootBoxPage");
    Press("Open");
    Press("Open");
    // Once the box is opening, the page can't be left any more.
    EXPECT_FALSE(driver->CanTap("Back"));
    driver->WaitForText("Items left");
}

TEST_F(CardPagesTest, EveryViewOfACardShowsItsOwnCopiesAndALookShowsItsFootballersLevel) {
    GiveKeeper(4, 0);
    Press("Team");
    const std::vector<std::string> roster = Fractions();
    // Two places on the roster page show the keeper's copies and have to agree. A view that left
    // one copy out would read 3/10.
    EXPECT_EQ(std::ranges::count(roster, "4/10"), 2) << Join(roster, " ");
    EXPECT_EQ(std::ranges::count(roster, "3/10"), 0) << Join(roster, " ");
    Press("Info");
    EXPECT_TRUE(driver->ShowsText("4/10"));

    GiveKeeper(30, 900);
    for (const char* control : {"Back", "Info", "Upgrade", "Confirm"}) Press(control);
    driver->WaitForText("is now at level 2");
    const CatalogItem& look = *FindItem(Session().NFTCatalogItems, "bruno tavrek_gold");
    GiveLooks();
    for (const char* control : {"Back", "Info"}) Press(control);
    const std::string cost =
        std::to_string(CardRules::UpgradeCost(CardRules::RarityOf(Keeper()->catalogItem), 2).value());
    // The stats come from the look's own data, but at level 2, the level of its footballer. Level,
    // copies and price are the footballer's too.
    const CardRules::Stats stats = CardRules::StatsAt(SoccerInformations::Parse(look.CustomData), 2);
    Press("Skin#2");
    Shoot("card-look");
    for (const std::string& text : {std::string("Level 2"), std::string("20/15"), cost, std::to_string(stats[0])})
        EXPECT_TRUE(driver->ShowsText(text)) << text;
    // And a match plays the look at the level that its page shows.
    const CardPtr owned = FindCard(Session().NFTInventoryCards(), look.ItemId);
    ASSERT_TRUE(owned && owned->itemInstance);
    EXPECT_EQ(LevelInPlay(*owned->itemInstance), 2);
}

TEST_F(CardPagesTest, ATapDuringTheCountOfNewCopiesShowsWhereItEndsAsTheRecapDoes) {
    std::vector<std::string> revealed;
    // A box need not bring copies of a card, so up to three are opened until one does.
    for (int box = 0; box < 3 && revealed.empty(); ++box) {
        GiveBoxes({3});
        Press("Open");
        driver->Tap(Vec2(640, 360));
        driver->WaitForText("Items left");
        const LootBoxPage& page = *FindByType<LootBoxPage>();
        // The limit of 12 items ends the loop even if the recap never comes.
        for (int item = 0; item < 12 && !driver->ShowsText("You got"); ++item) {
            driver->WaitUntil(
                [&] {
                    return page.EnergyPanel->IsActive() || page.CardPanel->IsActive() || page.coins.panel->IsActive() ||
                           page.gems.panel->IsActive() || page.recapLootBoxPanel->IsActive();
                },
                "an item");
            if (page.EnergyPanel->IsActive()) {
                // Long enough for the count to be under way, so the tap meets it halfway.
                driver->Run(1.2);
                driver->Tap("Continue");
                driver->Run(0.1);
                Shoot("loot-copies");
                const std::vector<std::string> shown = Fractions();
                ASSERT_EQ(shown.size(), 1u) << Join(shown, " ");
                revealed.push_back(shown.front());
                // Against the copies that the upgrade takes, as the roster tells them.
                const std::string name = page.cardEn->face->nameCard->GetText();
                // The page shows just the name, so the owned card is found by its display name.
                const auto card = std::ranges::find(Session().InventoryCards(), name, [](const CardPtr& owned) {
                    return owned->catalogItem.DisplayName;
                });
                ASSERT_NE(card, Session().InventoryCards().end()) << name;
                EXPECT_EQ(shown.front(), fmt::format("{}/{}", CardRules::CopiesOf(**card).value(),
                                                     CardRules::CopiesNeeded(CardRules::LevelOf(**card)).value()));
                // The first tap must bring the count to its end without leaving the item; the tap
                // further down moves on.
                EXPECT_TRUE(page.EnergyPanel->IsActive()) << "the tap only ends the count";
            } else {
                driver->Run(1);
            }
            driver->Tap("Continue");
            driver->Run(0.5);
        }
        driver->WaitForText("You got");
        driver->Run(3);
        std::vector<std::string> recap = Fractions();
        // The recap must repeat each revealed fraction exactly once.
        for (const std::string& count : revealed) EXPECT_EQ(std::ranges::count(recap, count), 1) << count;
        driver->Tap("Continue");
    }
    // Three boxes without any copies would otherwise pass without having checked anything.
    EXPECT_FALSE(revealed.empty());
}

TEST_F(CardPagesTest, ALineUpChosenOnMyTeamOutlastsTheDashboardsTeamArrows) {
    GiveLooks();
    // The defender has the second place in the roster.
    const auto defender = [] { return Game().currentTeamRoster.itemInstances.at(1).value().ItemId; };
    const std::string first = defender();
    // A team whose defender is not the one already fielded, so that there is a second one to
    // choose.
    const auto other = std::ranges::find_if(Game().AllTeams, [&](const TeamPtr& team) {
        return team->TeamMembers.at(1) && team->TeamMembers.at(1)->ItemId != first;
    });
    Session().GrantItemCopies((*other)->TeamMembers.at(1)->ItemId, 1);
    Refresh();
    Press("Team");
    Press("Defender");
    Press("Card#2");
    Press("Select");
    const std::string chosen = defender();
    ASSERT_NE(chosen, first);
    Press("Info");
    Press("Skin#2");
    Press("Select");
    ASSERT_EQ(KeeperId(), "bruno tavrek_gold");
    Press("Save");

    // With one team owned, the arrows have nowhere else to go. They must not put that team's own
    // line-up in place of the chosen one.
    ASSERT_EQ(Game().teamOwned.size(), 1u);
    for (const char* arrow : {"NextTeam", "PreviousTeam", "NextTeam"}) Press(arrow);
    Shoot("dashboard-one-team");
    EXPECT_EQ(KeeperId(), "bruno tavrek_gold");
    EXPECT_EQ(defender(), chosen);

    // From here on there are two teams, so the arrow really changes the team and the way back has
    // to restore the saved line-up.
    Session().GrantItem((*other)->Team);
    Refresh();
    Press("NextTeam");
    EXPECT_NE(KeeperId(), "bruno tavrek_gold") << "another team fields its own";
    Press("PreviousTeam");
    EXPECT_EQ(KeeperId(), "bruno tavrek_gold");
    EXPECT_EQ(defender(), chosen);
}

TEST_F(CardPagesTest, ANewCardAndANewTeamAreShownOffAndLeadBack) {
    // The request names what to show and the page to go to afterwards. It has to be in place
    // before the page opens.
    Static<NewPlayerPage::Request>() = {Keeper()->catalogItem, "TeamRosterPage"};
    ShowPage("NewPlayerPage");
    driver->Run(0.5);
    Shoot("new-player");
    EXPECT_TRUE(driver->ShowsText("Goalkeeper"));
    Press("Anywhere");
    EXPECT_EQ(driver->See().page, "TeamRosterPage");

    const TeamPtr team = Game().AllTeams.back();
    Static<NewTeamPage::Request>() = {team, "DashboardPage"};
    ShowPage("NewTeamPage");
    driver->Run(1);
    Shoot("new-team");
    EXPECT_TRUE(driver->ShowsText(team->TeamMembers.back()->DisplayName));
    Press("Continue");
    EXPECT_EQ(driver->See().page, "DashboardPage");
}

struct WideScreenTest : JourneyTest {
    WideScreenTest() {
        // The size must be set before the launch, which opens the game with these options.
        options.width = 1680;
        options.height = 720;
        LaunchAsVeteran();
        driver->WaitForPage("DashboardPage");
    }
};

TEST_F(WideScreenTest, MyTeamSpansTheScreen) {
    driver->Tap("Team");
    driver->WaitForPage("TeamRosterPage");
    driver->Run(1);
    const TeamRosterPage& page = *FindByType<TeamRosterPage>();
    const float slots = RectOf(page.teamRosterSoccers.back()->Object()).ScreenArea().max.x;
    const float shelf = RectOf(*page.cardsContainer->Parent()).ScreenArea().max.x;
    // The last slot must reach beyond 0.9 * 1680 = 1512 and the shelf beyond 0.8 * 1680 = 1344. A
    // layout that stopped at a width of 1280 would fail both.
    EXPECT_GT(slots, 0.9f * options.width);
    EXPECT_GT(shelf, 0.8f * options.width);
}

}  // namespace
}  // namespace vandoria
