/*
 * Follows a new player from the first launch through profile, age check, tutorial match and three
 * coached matches to graduation, the reward and the dashboard. Restarts in between check that
 * progress is picked up where it stopped. The other two tests jump close to the end and make
 * server requests fail, then compare the number of reward cards and of grant requests, so that a
 * retry neither loses the reward nor gives it twice.
 */
#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "match/runner/MatchRunner.h"
#include "progression/cards/widgets/FigureCard.h"
#include "progression/heropath/LevelUpPage.h"
#include "server/Services.h"
#include "server/api/Outages.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

struct FirstHourTest : JourneyTest {
    static PlayFabAuthManager& Session() { return *PlayFabAuthManager::Instance(); }
    // The same object plans failures and counts the requests that arrive, by name.
    server::Outages& Requests() { return driver->GetGame().EmbeddedServices()->PlannedOutages(); }

    // The player must already hold the reward card with a count of uses: a missing item is
    // dereferenced and a missing count throws.
    static int RewardCopies() { return FindItem(Session().Inventory, LevelUpPage::kRewardCard)->RemainingUses.value(); }

    void RestartOn(const std::string& page) {
        Launch();
        driver->WaitForPage(page);
    }

    void TapWhenOffered(const std::string& control) {
        driver->WaitForControl(control);
        driver->Tap(control);
    }

    /// Taps through the two lines of a level's script.
    void HearTheCoach(const std::string& shot = {}) {
        for (const char* line : {"greeting", "task"}) {
            driver->WaitForControl("TrainingBattlePage");
            // Play stays out of reach while the coach is talking, and a tap on the page itself
            // moves the script on, once for each line.
            EXPECT_FALSE(driver->CanTap("Play"));
            if (!shot.empty()) Shoot(shot + "-" + line);
            driver->Tap("TrainingBattlePage");
            driver->Run(0.1);
        }
    }

    /// Returns the stadium.
    std::string PlayAShortMatch() {
        // The match is shortened before Play is tapped. Autoplay then runs until Exit is offered,
        // and the scene name is read while the match is still on, because tapping Exit leaves the
        // stadium.
        GlobalGameManager::Instance()->gameConfig.matchduration = 10;
        TapWhenOffered("Play");
        driver->WaitUntil([] { return static_cast<bool>(MatchRunner::Default()); }, "the stadium");
        const std::string stadium = driver->See().scene;
        driver->SetAutoplay(true);
        driver->WaitForControl("Exit");
        driver->SetAutoplay(false);
        driver->Tap("Exit");
        return stadium;
    }

    /// With a step past the end of the path, as an extra match would leave it.
    void ArriveAtGraduation() {
        LaunchAsNewcomer();
        Session().UserData->SubmitTutorialComplete();
        // The path has steps 0 to 2 and graduation follows at 3, so 5 lies beyond it. The half
        // second lets the writes reach the server before the restart reads them back.
        Session().SetUserData({{UserDataKeys::HEROPATH, "5"}}, UserDataPermission::Public, false);
        driver->Run(0.5);
        RestartOn("TrainingBattlePage");
    }
};

TEST_F(FirstHourTest, AFreshProfileReachesTheDashboardAndResumesAfterEveryRestart) {
    Launch();
    driver->WaitForPage("ProfileCreationPage");
    RestartOn("ProfileCreationPage");
    driver->Run(1);
    Fill("DisplayName", "Robin");
    Fill("LastName", "Hart");
    driver->Tap("Continue");
    driver->WaitForPage("AgeCheckPage");
    RestartOn("AgeCheckPage");
    driver->Run(1);
    driver->Tap("Age");
    driver->Tap("15");
    driver->Tap("Continue");

    driver->WaitForScene(MatchStarters::kTutorialStadium);
    // Restarting in the middle of the tutorial match leads back to its stadium and not past it.
    Launch();
    driver->WaitForScene(MatchStarters::kTutorialStadium);
    driver->SetAutoplay(true);
    driver->WaitForPage("TrainingBattlePage");
    driver->SetAutoplay(false);

    // The step is raised inside the call to HearTheCoach, after heroPath has been compared, so the
    // stadiums go with 0, 1 and 2 in turn. The restart at the top of each round shows that the
    // step survives one.
    for (int step = 0; const char* stadium : {"CityStadium_Game", "BeachStadium_Game", "NightStadium_Game"}) {
        RestartOn("TrainingBattlePage");
        EXPECT_EQ(Session().heroPath, step);
        driver->WaitForText("Robin");
        HearTheCoach(fmt::format("hero-path-{}", step++));
        Shoot("hero-path-ready");
        EXPECT_EQ(PlayAShortMatch(), stadium);
        driver->WaitForPage("TrainingBattlePage");
    }

    const int copiesBefore = RewardCopies();
    HearTheCoach("graduation");
    driver->WaitForPage("LevelUpPage");
    driver->Run(1);
    Shoot("level-up");
    const FigureCard* const reward = FindByType<LevelUpPage>()->Object().GetInChildren<FigureCard>();
    const CardPtr footballer = FindCard(Session().InventoryCards(), LevelUpPage::kRewardCard);
    ASSERT_TRUE(reward && footballer && footballer->cardImage);
    EXPECT_EQ(reward->cardImg->Object().Get<Image>()->texture, footballer->cardImage);
    TapWhenOffered("Continue");
    driver->WaitForPage("DashboardPage");
    TapWhenOffered("AcceptAll");
    Shoot("first-dashboard");

    PlayAShortMatch();
    driver->WaitForPage("DashboardPage");
    RestartOn("DashboardPage");
    EXPECT_EQ(Session().level, 1);
    // Three coached matches and one from the dashboard make 4; the tutorial match is not counted.
    EXPECT_EQ(Session().UserData->totalMatchPlayed(), 4);
    EXPECT_EQ(RewardCopies(), copiesBefore + LevelUpPage::kRewardCopies);
}

TEST_F(FirstHourTest, AFailedGraduationIsTriedAgainAndARestartOnTheLevelUpPageKeepsItsReward) {
    ArriveAtGraduation();
    const int copiesBefore = RewardCopies();
    // With all requests refused, hearing the script out ends in a message instead of the level-up
    // page. After the outage is cleared, one tap starts the script over, which is why both lines
    // are heard again.
    Requests().Plan(server::Outages::kEverything, server::Outage::Refusal);
    HearTheCoach();
    driver->WaitForText("try again");
    Requests().Clear();
    TapWhenOffered("TrainingBattlePage");
    driver->Run(0.1);
    HearTheCoach();
    driver->WaitForPage("LevelUpPage");
    driver->Run(0.5);

    // Continue was never tapped on the level-up page, yet the restart goes on to the dashboard and
    // the copies have been added exactly once.
    RestartOn("DashboardPage");
    EXPECT_EQ(RewardCopies(), copiesBefore + LevelUpPage::kRewardCopies);

    // One who has graduated is not rewarded a second time.
    FindByType<Page>()->ShowPage("TrainingBattlePage");
    HearTheCoach();
    driver->WaitForPage("DashboardPage");
    EXPECT_EQ(Requests().Arrivals("GrantItemCopies"), 0);
}

TEST_F(FirstHourTest, TheLevelUpButtonRetriesOnlyTheStepThatFailedAndThenLeaves) {
    struct Case {
        const char* failing;
        int failures;
        int grantsAsked;
        int rewards;
    };
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    // Opening the page makes the first attempt and the first Continue makes the second. One
    // refused grant thus means two requests and one reward, while two refused grants mean two
    // requests and none. When the inventory check fails, the grant has already gone through, so it
    // is asked for once and the reward counts even if the check fails twice.
    for (const Case& each : {Case{"GrantItemCopies", 1, 2, 1},
                             {"GrantItemCopies", 2, 2, 0},
                             {"checkInventoryAndReturn", 1, 1, 1},
                             {"checkInventoryAndReturn", 2, 1, 1}}) {
        SCOPED_TRACE(fmt::format("{} fails {} times", each.failing, each.failures));
        const int copiesBefore = RewardCopies();
        // The cases share one session, so copies and requests are compared with what stood before
        // each case.
        const int grantsBefore = Requests().Arrivals("GrantItemCopies");
        Requests().Plan(each.failing, server::Outage::Refusal, each.failures);
        FindByType<Page>()->ShowPage("LevelUpPage");
        driver->Run(0.5);
        driver->Tap("Continue");
        // The second tap leaves the page whether or not the retry worked.
        driver->Tap("Continue");
        driver->WaitForPage("DashboardPage");
        driver->Run(0.5);
        EXPECT_EQ(Requests().Arrivals("GrantItemCopies"), grantsBefore + each.grantsAsked);
        EXPECT_EQ(RewardCopies(), copiesBefore + each.rewards * LevelUpPage::kRewardCopies);
    }
}

}  // namespace
}  // namespace vandoria
