/*
 * Checks the dashboard of a veteran player: the owned teams, the tutorial button, the trophy
 * objective, the sequence of hints and the currency bar. SetUp brings the game to the dashboard,
 * after which most tests change the session or the trophy road directly and call Show to make the
 * page work out its contents again. The currency test speaks through the event bus instead and
 * then cuts off the server.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "platform/engine/services/Preferences.h"
#include "platform/ui/graphics/Image.h"
#include "progression/currency/MultipleCurrencyUIComponent.h"
#include "progression/dashboard/DashboardPage.h"
#include "server/Services.h"
#include "server/api/Outages.h"
#include "shell/core/GameEventsManager.h"
#include "shell/hints/FTUEManager.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

struct DashboardTest : JourneyTest {
    void SetUp() override {
        LaunchAsVeteran();
        driver->WaitForPage("DashboardPage");
        driver->Run(1);
    }

    static PlayFabAuthManager& Session() { return *PlayFabAuthManager::Instance(); }
    static DashboardPage& Dashboard() { return *FindByType<DashboardPage>(); }

    // Gives an empty string when no hint is current, so comparing with "" asserts that none is
    // showing.
    static std::string Hint() {
        const std::optional<FTUEEvent>& hint = FTUEManager::Instance()->currentFTUE;
        return hint ? hint->nameEvent : "";
    }

    // The currency bar must be gone while the settings are open, so what the caller sees
    // afterwards is a bar brought up anew and not one left standing.
    void LeaveAndComeBack() {
        driver->Tap("Settings");
        driver->WaitForControl("Back");
        EXPECT_FALSE(FindByName("Currencies"));
        driver->Tap("Back");
        driver->Run(0.5);
    }
};

TEST_F(DashboardTest, StepsThroughTheOwnedTeams) {
    Shoot("dashboard");
    EXPECT_TRUE(driver->ShowsText("Robin"));
    const TexturePtr firstFlag = Dashboard().flag->texture;
    // A missing flag has to stop the test here, since a null texture would let the inequality at
    // the end pass with whatever flag is shown.
    ASSERT_TRUE(firstFlag);

    Session().GrantItem(*FindItem(Session().CatalogItems, "Emberfall Foxes"));
    driver->Run(0.5);
    // The inventory is fetched again after the grant, so that the session knows of the second team
    // before NextTeam is tapped.
    Session().GetInventory();
    driver->Run(0.5);
    driver->Tap("NextTeam");
    driver->Run(0.5);
    Shoot("dashboard-other-team");
    EXPECT_TRUE(driver->ShowsText("Emberfall Foxes"));
    EXPECT_NE(Dashboard().flag->texture, firstFlag);
}

TEST_F(DashboardTest, TheTutorialCanBeTakenAgain) {
    driver->Tap("Tutorial");
    driver->WaitForControl("Skip");
    driver->Tap("Skip");
    driver->WaitForPage("DashboardPage");
}

TEST_F(DashboardTest, TheObjectiveIsThePrizeToClaimOrElseTheNextOne) {
    struct Case {
        std::vector<TrophyPrize> road;
        int prestige;
        const char* barText;
        const char* art;
        bool claimable;
    };
    // The expected bar counts towards the first prize at or above the prestige, and towards 5
    // where there is none: 20 with prizes at 15 and 30 reads 20/30, 40 with one prize at 15 reads
    // 40/5. The picture follows another rule and shows a prize already reached before the next
    // one, so 20/30 goes with the gems from 15.
    const Case cases[] = {{{{"LootBox13", 5}, {"Coins+100", 15}}, 3, "3/5", "boxes/black", false},
                          {{{"Coins+100", 15}, {"Gems+10", 30}}, 15, "15/15", "currency/coins-large", true},
                          {{{"Gems+50", 15}, {"LootBox0", 30}}, 20, "20/30", "currency/gems-medium", true},
                          {{{"Coins+5", 15}}, 40, "40/5", "currency/coin", true},
                          {{}, 2, "2/5", nullptr, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.barText);
        auto& prizes = GlobalGameManager::Instance()->remoteTrophyRoad.prizes;
        prizes.clear();
        for (const TrophyPrize& prize : each.road) prizes.push_back(std::make_shared<TrophyPrize>(prize));
        Session().currentPrestige = each.prestige;
        Dashboard().TriggerPrize();
        Dashboard().Show();

        EXPECT_TRUE(driver->ShowsText(each.barText));
        ASSERT_EQ(Dashboard().nextObjective->IsLive(), each.art != nullptr);
        // An empty road has no objective picture, so there is no art or colour to compare.
        if (!each.art) continue;
        EXPECT_EQ(Dashboard().nextObjective->GetTexture(), Art(each.art));
        EXPECT_EQ(Dashboard().obectiveBG->colour, each.claimable ? Dashboard().toUnlock : Dashboard().toLocked);
    }
}

TEST_F(DashboardTest, HintsLeadToAMatchThenToAPrizeAndThenEnd) {
    EXPECT_EQ(Hint(), Dashboard().firstmathcFTUE.nameEvent);

    // Two bot games and a prestige of 5 move the player past the first-match hint and on to the
    // trophy hint.
    Session().UserData->GamesBotWon = 2;
    Session().currentPrestige = 5;
    Dashboard().Show();
    EXPECT_EQ(Hint(), Dashboard().firstTrophyUnlockFTUE.nameEvent);
    Shoot("dashboard-prize-hint");

    Session().localTrophyRoad.prizes = {std::make_shared<TrophyPrize>(TrophyPrize{"LootBox0", 5, true})};
    // The standing hint is dropped first, so an empty result after Show means that no further hint
    // was raised.
    Dashboard().HideFTUE();
    Dashboard().Show();
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(Dashboard().firstmathcFTUE.isUsed() && Dashboard().firstTrophyUnlockFTUE.isUsed());
}

TEST_F(DashboardTest, TheCurrencyBarFollowsTheBusAndFallsBackOnWhatTheDeviceRemembers) {
    const auto coins = MultipleCurrencyUIComponent::Counter(CurrencyType::COIN);
    const int balance = coins->CurrentCurrencyValue;
    EXPECT_GT(balance, 0);
    EXPECT_EQ(Service<Preferences>().GetInt("LastCoinValue"), balance);

    for (const int change : {-10, 10}) {
        GameEventsManager::Instance()->OnCurrencyValueChanged(CurrencyType::COIN, balance + change, change);
        driver->Run(0.05);
        EXPECT_TRUE(driver->ShowsText(std::to_string(balance + change)));
        // The coin picture is scaled for a gain but not for a loss. With a balance of 100 the
        // first pass announces 90 and expects scale 1, the second announces 110 and expects
        // another scale. The short run before it catches the effect while it still lasts.
        EXPECT_EQ(coins->currencyImage->Object().localScale != Vec3(1), change > 0);
    }

    driver->GetGame().EmbeddedServices()->PlannedOutages().Plan(server::Outages::kEverything, server::Outage::Refusal);
    LeaveAndComeBack();
    // The last announced value was balance + 10. With all requests refused, the bar that comes
    // back shows the plain balance, the figure found under LastCoinValue above.
    EXPECT_EQ(coins->CurrentCurrencyValue, balance);
    EXPECT_EQ(coins->currencyImage->Object().localScale, Vec3(1));
}

}  // namespace
}  // namespace vandoria
