#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "support/TestServices.h"

namespace vandoria {
namespace {

struct SignUpTest : JourneyTest {
    static PlayFabAuthManager& Session() { return *PlayFabAuthManager::Instance(); }

    void Reach(const std::string& page) {
        driver->WaitForPage(page);
        driver->Run(1);
        Shoot(page);
    }

    void Go(const std::string& button, const std::string& page) {
        driver->Tap(button);
        Reach(page);
    }

    void TapInVain(const std::string& button) {
        const std::string page = driver->See().page;
        driver->Tap(button);
        driver->Run(2);
        EXPECT_EQ(driver->See().page, page);
    }
};

TEST_F(SignUpTest, ANameAndAnAgeLeadIntoTheTutorialAcrossARestart) {
    Launch();
    Reach("ProfileCreationPage");
    EXPECT_TRUE(driver->ShowsText("guest_"));
    for (const char* name : {"Rob", "Robin the Fourth"}) {
        Fill("DisplayName", name);
        TapInVain("Continue");
        EXPECT_TRUE(driver->ShowsText("4 to 15 characters"));
    }
    Shoot("name-refused");
    Fill("DisplayName", "Robin");
    Fill("LastName", "Hart");
    Go("Continue", "AgeCheckPage");

    Launch();
    Reach("AgeCheckPage");
    EXPECT_EQ(Session().Current->displayName, "Robin");
    EXPECT_EQ(Session().UserData->PlayerLastName, "Hart");
    driver->Tap("Age");
    Shoot("ages");
    driver->Tap("15");
    driver->Tap("Continue");
    driver->WaitForScene(MatchStarters::kTutorialStadium);
    EXPECT_EQ(Session().UserData->AgeAtOnBoarding, 15);
}

}  // namespace
}  // namespace vandoria
