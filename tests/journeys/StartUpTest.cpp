/*
 * Starts the game under trouble: damaged preferences, a stopped server, an outdated client and
 * maintenance. Tests that control the server point the options at the fixture's own one before
 * their first launch, then stop it or set its title data. Where a pop-up or message results, they
 * answer it through FirstChoice and check what follows.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "platform/base/Files.h"
#include "support/TestServices.h"

namespace vandoria {
namespace {

struct StartUpTest : JourneyTest {
    void UseOwnServer() { options.server = services->Origin(); }

    void WaitForPopUp(const std::string& name) {
        driver->WaitUntil([&] { return driver->See().popup == name; }, name);
        driver->Run(0.5);
    }

    static std::string PlayerId() { return PlayFabAuthManager::Instance()->Current->playerId; }

    TestServices services;
};

TEST_F(StartUpTest, ASecondStartFindsTheSameAccountEvenWithDamagedPreferences) {
    Launch();
    driver->WaitForScene("MenuEnterMatch");
    const std::string first = PlayerId();

    // Ends the game first, so that it cannot write its own preferences over the damaged file.
    driver.reset();
    WriteFileAtomically(profile / "preferences.json", "{ not JSON");
    Launch();
    driver->WaitForScene("MenuEnterMatch");
    EXPECT_EQ(PlayerId(), first);
}

TEST_F(StartUpTest, TheButtonOfALostConnectionLogsInOnceTheServerIsBack) {
    UseOwnServer();
    LogIn();
    const std::string player = PlayerId();

    // The account was made while the server still ran, so the login after the loss has a known
    // player to find.
    services.Stop();
    Launch();
    driver->WaitForText("CONNECTION LOST");
    driver->Run(0.5);
    Shoot("connection-lost");
    services.Start();
    driver->Tap("FirstChoice");
    driver->WaitForScene("MenuEnterMatch");
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(driver->See().popup, "");
}

TEST_F(StartUpTest, AnOldClientIsSentToTheStore) {
    UseOwnServer();
    services->SetTitleData("Version", "10.0");
    Launch();
    WaitForPopUp("UpgradeAppPopUp");
    Shoot("update");
    driver->Tap("FirstChoice");
    EXPECT_EQ(driver->OpenedAddresses().size(), 1u);
    EXPECT_TRUE(driver->GetGame().WantsToQuit());
}

TEST_F(StartUpTest, MaintenanceKeepsTheGateShut) {
    UseOwnServer();
    services->SetTitleData("MaintenanceMode", "yes");
    Launch();
    WaitForPopUp("MaintenancePopUp");
    // Waits on with the pop-up open to show that the start does not carry on behind it.
    driver->Run(20);
    EXPECT_EQ(driver->See().scene, "SplashScene");
    driver->Tap("FirstChoice");
    EXPECT_TRUE(driver->GetGame().WantsToQuit());
}

}  // namespace
}  // namespace vandoria
