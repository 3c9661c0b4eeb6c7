/*
 * Plays the ways into the game as a user would, from the first launch through age, consent and
 * registration to signing in and out. The fixture's helpers tap controls and wait for the named
 * page, and the tests then read the session to see what was really stored. Options have to be set
 * before the Launch() they are meant for. A second Launch() stands for a restart, or for another
 * device once options.profile has changed.
 */
#include "backend/login/StoredCustomId.h"
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "platform/base/Files.h"
#include "platform/ui/controls/Dropdown.h"
#include "server/Services.h"
#include "server/api/Outages.h"
#include "shell/age/AgeCheckPage.h"
#include "shell/age/BirthDate.h"
#include "shell/age/BirthdayPage.h"
#include "support/ServerProcess.h"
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

    void Pick(const std::string& chooser, const std::string& option) {
        driver->Tap(chooser);
        driver->Run(0.3);
        driver->Tap(option);
        driver->Run(0.3);
    }

    void SkipTheTutorial() {
        driver->WaitForControl("Skip");
        driver->Tap("Skip");
    }

    void FillAccount(const std::string& password) {
        Fill("Email", "robin@example.org");
        Fill("Password", password);
    }

    // The page is noted before the tap and compared after a pause that gives an unwanted change
    // time to show. Only the page is compared, so a message appearing on it has to be checked by
    // the caller.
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
    // These have 3 and 16 characters, one below the lower limit and one above the upper.
    for (const char* name : {"Rob", "Robin the Fourth"}) {
        Fill("DisplayName", name);
        TapInVain("Continue");
        EXPECT_TRUE(driver->ShowsText("4 to 15 characters"));
    }
    Shoot("name-refused");
    Fill("DisplayName", "Robin");
    Fill("LastName", "Hart");
    Go("Continue", "AgeCheckPage");

    // The profile is unchanged, so this start must resume at the age step with both names kept.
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

TEST(BirthDate, CountsWholeCalendarYears) {
    // The birth date is fixed at 1/1/2012, day first. On 31/12/2024 the thirteenth birthday is
    // still a day off, which gives 12, and the day before the birth gives -1, not 0.
    const auto ageOn = [](const char* day) { return AgeOn(*ParseBirthDate(day), *ParseBirthDate("1/1/2012")); };
    EXPECT_EQ(ageOn("31/12/2024"), 12);
    EXPECT_EQ(ageOn("1/1/2025 10:30:00"), 13);
    EXPECT_EQ(ageOn("31/12/2011"), -1);
    for (const char* text : {"", "soon", "31/2/2000", "1/1"}) EXPECT_FALSE(ParseBirthDate(text)) << text;
}

TEST_F(SignUpTest, AnInvitedPlayerIsAskedForHisConsentOnce) {
    options.link = "http://anywhere/l/tolvaring";
    Launch();
    Reach("ProfileCreationPage");
    Go("Continue", "DateOfBirthPage");
    // Only the month is picked, so the day 1 and the year 1985 in the date expected below are the
    // page's starting values.
    Pick("Month", "March");
    Go("Continue", "ConsentToDataPage");
    EXPECT_TRUE(driver->ShowsText("Tolvaring"));
    EXPECT_EQ(Session().dateOfBirth, "1/3/1985");

    Fill("FirstName", "Robin");
    Fill("LastName", "Hart");
    Fill("Email", "robin@example");
    TapInVain("Continue");
    Fill("Email", "robin@example.org");
    driver->Tap("Share");
    Shoot("consent-given");
    driver->Tap("Continue");
    SkipTheTutorial();
    Reach("TrainingBattlePage");
    // The link is still set in the options, yet this start must go past the consent page.
    Launch();
    Reach("TrainingBattlePage");
}

TEST_F(SignUpTest, AChildIsSparedTheConsentAndADateInTheFutureIsRefusedInWords) {
    options.link = "http://anywhere/l/tolvaring";
    Launch();
    Reach("ProfileCreationPage");
    Go("Continue", "DateOfBirthPage");
    // The chooser's value is counted from 1900: in 2025, 12 years ago gives 2025 - 12 - 1900 =
    // 113, the year 2013. A negative argument gives a year still to come.
    const auto bornYearsAgo = [](int years) {
        constexpr int kFirstYear = 1900;
        FindByType<BirthdayPage>()->yearDD->SetValue(static_cast<int>(Today().year()) - years - kFirstYear);
    };
    bornYearsAgo(-2);
    TapInVain("Continue");
    EXPECT_TRUE(driver->ShowsText("That day is still to come"));
    Shoot("date-in-the-future");
    EXPECT_EQ(Session().UserData->AgeAtOnBoarding, 0);

    // Day and month keep their starting values, so the age comes to 11 or 12 depending on today's
    // date.
    bornYearsAgo(12);
    Go("Continue", "DashboardPage");
    driver->Run(12);
    EXPECT_TRUE(Session().TeamAuthRequested) << "also after the periodic reads";
}

TEST_F(SignUpTest, AnAccountBringsTheProgressToAnotherDeviceAndSigningOutStartsAfresh) {
    // Both profiles talk to this one server, which is what lets the second find the account
    // registered by the first.
    const ServerProcess server(profile / "server");
    options.server = server.Origin();
    LaunchAsVeteran();
    const std::string player = Session().Current->playerId;
    Reach("DashboardPage");
    Go("Profile", "ProfilePage");
    Go("Connect", "MirrowenLoginPage");
    driver->Tap("ToSignUp");
    FillAccount("short");
    TapInVain("Register");
    Shoot("registration-refused");
    FillAccount("long enough");
    Go("Register", "ProfilePage");

    options.profile = profile / "other";
    Launch();
    Reach("ProfileCreationPage");
    Go("SignIn", "SignInOptionsPage");
    Go("SignIn", "MirrowenLoginPage");
    FillAccount("not the one");
    TapInVain("SignIn");
    EXPECT_TRUE(driver->ShowsText("Invalid email or password"));
    driver->Tap("Forgot");
    driver->Run(0.5);
    driver->Tap("SendLink");
    driver->WaitForText("Reset link");
    Shoot("reset-link");
    driver->Tap("Close");
    FillAccount("long enough");
    Go("SignIn", "DashboardPage");
    EXPECT_EQ(Session().Current->playerId, player);
    // The id that the sign-in brought opens the account on its own, so the log names it nowhere.
    const std::string written = ReadFile(options.profile + "/vandoria.log").value_or("");
    // An unreadable log has become an empty text, on which the second check would pass by itself.
    // Finding this line first proves that the log was read.
    EXPECT_NE(written.find("Custom id is \n"), written.npos);
    EXPECT_EQ(written.find(StoredCustomId::Read().value()), written.npos);

    if (driver->CanTap("RefuseAll")) driver->Tap("RefuseAll");
    Go("Profile", "ProfilePage");
    driver->Tap("SignOut");
    driver->WaitForControl("FirstChoice");
    Go("FirstChoice", "ProfileCreationPage");
    EXPECT_NE(Session().Current->playerId, player);
    // The driver belongs to the fixture and the server to this test body, so the game has to go
    // first or it would outlive the server it talks to.
    driver.reset();
}

TEST_F(SignUpTest, TheSideRoadsAllLeadBack) {
    Launch();
    Reach("ProfileCreationPage");
    Go("ChangePicture", "ChangeProfileImagePage");
    Go("Random", "ProfileCreationPage");
    Go("SignIn", "SignInOptionsPage");
    Go("MoreOptions", "AllSignInOptionsPage");
    Go("Guest", "NicknamePage");
    Go("Back", "AllSignInOptionsPage");
    Go("Email", "LoginPage");
    Go("SignUp", "EMailSignInPage");
    FillAccount("Twelve-Long1");
    Go("Continue", "MirrowenLoginPage");
    Go("Back", "ProfileCreationPage");

    Go("Continue", "AgeCheckPage");
    Pick("Age", "16");
    Go("Privacy", "PrivacyPage");
    Go("Back", "AgeCheckPage");
    EXPECT_TRUE(driver->ShowsText("16")) << "the age that was picked before the terms were read";
    Go("Privacy", "PrivacyPage");
    Go("Partners", "DidomiGdprPage");
    Go("Continue", "PrivacyPage");
    // Accepting leads straight into the tutorial without a return to the age page, so the age
    // picked there must be stored on this path too.
    driver->Tap("Accept");
    SkipTheTutorial();
    Reach("TrainingBattlePage");
    EXPECT_EQ(Session().UserData->AgeAtOnBoarding, 16);
}

TEST_F(SignUpTest, TheAgeOfOneWhoHasPlayedTheTutorialLeadsPastIt) {
    // Prepares an account with a name and a finished tutorial but no age. The pauses give the
    // login and the writes time to get through.
    LogIn();
    driver->Run(0.5);
    Session().SetDisplayName("Robin");
    Session().UserData->SubmitTutorialComplete();
    driver->Run(0.5);
    Launch();
    Reach("AgeCheckPage");
    // No age is picked, so the chooser's starting value, kYoungest, is what gets stored.
    Go("Continue", "TrainingBattlePage");
    EXPECT_EQ(Session().UserData->AgeAtOnBoarding, AgeCheckPage::kYoungest);
}

TEST_F(SignUpTest, AFailedTeamWriteLeavesTheTeamPageUsable) {
    LaunchAsVeteran();
    Reach("DashboardPage");
    Go("ChooseTeam", "SelectTeamPage");
    Go("Rename", "SelectNamePage");
    Go("Continue", "SelectTeamPage");
    // Planned only now, so that no earlier team write can use it up. It covers one call: the first
    // Continue gets no answer and stays on the page, the second goes through.
    driver->GetGame().EmbeddedServices()->PlannedOutages().Plan("updateTeam", server::Outage::NoAnswer, 1);
    TapInVain("Continue");
    driver->Tap("Continue");
    driver->WaitForScene(MatchStarters::kTutorialStadium);
}

}  // namespace
}  // namespace vandoria
