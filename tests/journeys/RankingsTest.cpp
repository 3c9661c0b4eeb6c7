/*
 * Checks the countdown texts of events, the prestige board, joining and winning events, and the
 * record on the profile. The journeys talk to a server embedded in the running game, so a rival
 * can be added only after a launch. Event tests set the date themselves before they open or reload
 * what depends on it. Reloading the scene repeats the dashboard's start, while logging in again
 * also shows what outlasts the session.
 */
#include <gmock/gmock.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/online/wire/ScriptArguments.h"
#include "platform/ui/text/Text.h"
#include "progression/events/EventTimes.h"
#include "progression/events/LeaderboardSubscriptionItem.h"
#include "server/Services.h"
#include "server/api/Outages.h"
#include "support/TestPlayer.h"

namespace vandoria {
namespace {

using namespace std::chrono_literals;

// 26h 3min 4s is one day, two hours and three minutes in a row, which drops the seconds, but 26
// hours in the banner. A row stays live for less than an hour after the start, then goes blank.
// The board closes 24 hours before the time given, so 25h leaves one hour and 24h leaves none.
TEST(EventTimes, CountsDownToTheClosingAndTheStart) {
    const std::string live = "<color=#00FF00>Live</color>";
    EXPECT_EQ(EventTimes::RowCountdown(26h + 3min + 4s), "Live in 01d 02h 03m");
    EXPECT_EQ(EventTimes::RowCountdown(-59min), live);
    EXPECT_EQ(EventTimes::RowCountdown(-1h), "");
    EXPECT_EQ(EventTimes::BannerCountdown(26h + 3min + 4s), "Live in 26h 03m 04s");
    EXPECT_EQ(EventTimes::BannerCountdown(0s), live);
    EXPECT_EQ(EventTimes::ClosingCountdown(25h), "Leaderboard closes in 00d 01h 00m");
    EXPECT_EQ(EventTimes::ClosingCountdown(24h), "<color=#00FF00>Leaderboard closed</color>");
}

class RankingsTest : public JourneyTest {
protected:
    server::Services& Server() { return *driver->GetGame().EmbeddedServices(); }

    void Go(const std::string& control, const std::string& page) {
        driver->WaitForControl(control);
        driver->Tap(control);
        driver->WaitForPage(page);
    }

    /// Taps the button in that event's row.
    void TapInRow(const std::string& event, const std::string& button) {
        driver->Run(1);
        for (const auto& row : FindAllByType<LeaderboardSubscriptionItem>()) {
            if (row->nameLead->GetText() != event) continue;
            // The driver takes "Join#2" as the second button of that name that is active. With the
            // first of three rows already joined, the third row counts 0 + 1 + 1 and gets number
            // 2. Both searches must list the rows in the same order, and the wanted row's own
            // button must be active.
            int nth = 0;
            for (const auto& other : FindAllByType<LeaderboardSubscriptionItem>()) {
                nth += other->Object().FindChild(button)->IsActive();
                if (other.Get() == row.Get()) return driver->Tap(button + "#" + std::to_string(nth));
            }
        }
        FAIL() << event << " is not listed";
    }

    // The rival is a second client of the same server, with a device id made from the name, so no
    // other game has to run.
    void AddRival(const std::string& name, int prestige) {
        TestPlayer rival(Server().Origin(), "device of " + name);
        rival.CheckInventory();
        rival.Do(&online::BackendClient::SetDisplayName, name);
        rival.Script("updateLeaderboards", online::ScoreArgument{prestige});
    }
};

TEST_F(RankingsTest, ThePrestigeBoardRanksEverybodyAndRefreshesAfterBeingLeftEarly) {
    LaunchAsVeteran();
    AddRival("Ada", 120);
    AddRival("Bartholomew the Great", 45);
    LogIn();
    driver->WaitForPage("DashboardPage");
    driver->Run(1);
    Shoot("dashboard");

    Go("Ranking", "LeaderboardPage");
    // The board is left as soon as it shows, when its request may still be under way, and the
    // second visit must fill it all the same.
    Go("Back", "DashboardPage");
    Go("Ranking", "LeaderboardPage");
    driver->Run(1);
    Shoot("leaderboard");
    const std::vector<std::string> texts = driver->See().texts;
    // The texts come in the order of the list, so Ada's name before the score of 45 means that the
    // higher score ranks first.
    EXPECT_LT(std::ranges::find(texts, "Ada"), std::ranges::find(texts, "45"));
    EXPECT_EQ(std::ranges::count(texts, "120"), 1);
    EXPECT_EQ(std::ranges::count(texts, "3"), 2) << "his place, in the list and in his own row";
}

TEST_F(RankingsTest, EachKindOfEventCanBeJoined) {
    LaunchAsVeteran();
    driver->SetDate(*ParseIsoTime("2024-01-03T12:00:00Z"));
    Go("Events", "PlayWithStarsPage");
    Shoot("events");
    const auto expectToBeRanked = [this] {
        driver->WaitForPage("PWSLeaderboardPage");
        // A player who has joined appears twice, in the list and in his own row, so one match is
        // not enough.
        driver->WaitUntil([this] { return std::ranges::count(driver->See().texts, "Robin") == 2; }, "his two rows");
        Shoot("event-leaderboard");
        Go("Back", "PlayWithStarsPage");
    };
    TapInRow("Sunset Series", "Join");
    expectToBeRanked();

    TapInRow("Floodlight Masters", "Join");
    driver->WaitForControl("Email");
    Fill("Email", "robin@example.org");
    Shoot("event-mail");
    driver->Tap("Submit");
    expectToBeRanked();

    TapInRow("Tolvaring Trophy", "Join");
    driver->WaitForPage("DateOfBirthPage");
    Go("Continue", "ConsentToDataPage");
    // The address goes into the name fields too, and the form accepts it.
    for (const char* entry : {"FirstName", "LastName", "Email"}) Fill(entry, "robin@example.org");
    Go("Continue", "PlayWithStarsPage");
    // The form leads back to the list and not into the event, so joining takes a second tap, which
    // now asks for a choice.
    TapInRow("Tolvaring Trophy", "Join");
    driver->WaitForControl("FirstChoice");
    Shoot("event-partner");
    driver->Tap("FirstChoice");
    expectToBeRanked();
    EXPECT_FALSE(driver->CanTap("FirstChoice"));
    Shoot("events-joined");
}

TEST_F(RankingsTest, OneWhoScoredNearTheTopIsCongratulatedOnceAndToldWhereToWrite) {
    LaunchAsVeteran();
    driver->SetDate(*ParseIsoTime("2024-01-03T12:00:00Z"));
    Go("Events", "PlayWithStarsPage");
    TapInRow("Sunset Series", "Join");
    driver->WaitForPage("PWSLeaderboardPage");
    constexpr char kWon[] = "winner of the Sunset Series";
    // The five seconds after the dashboard appears give it time to look for events that have
    // ended, so a missing notice means that none is due.
    const auto reload = [this] {
        Service<Scenes>().LoadAsync(driver->See().scene);
        driver->WaitForPage("DashboardPage");
        driver->Run(5);
    };

    driver->SetDate(*ParseIsoTime("2024-01-08T12:00:00Z"));
    reload();
    EXPECT_FALSE(driver->ShowsText(kWon)) << "he has joined, and scored nothing";

    // The third argument is the prestige, and this score is all that differs from the reload
    // before, which showed no notice.
    PlayFabAuthManager::Instance()->UpdateStats(0, 0, 3);
    reload();
    driver->WaitForText(kWon);
    driver->Run(1);
    Shoot("event-won");
    driver->Tap("FirstChoice");
    driver->Run(0.5);
    Shoot("event-claimed");
    // Exactly one address was opened. Its subject and body are percent-encoded, and it names the
    // event by its title, with no "event-" in it.
    EXPECT_THAT(driver->OpenedAddresses(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("?subject=Ilio%20Marenco%20Leaderboard%21&body=Robin%20want"),
                    testing::HasSubstr("the%20Sunset%20Series%20event"), testing::Not(testing::HasSubstr("event-")))));
    EXPECT_TRUE(driver->ShowsText("If no mail opened, write to events@mirrowen.example to claim your place."));

    reload();
    EXPECT_FALSE(driver->ShowsText(kWon)) << "back on the dashboard";
    LogIn();
    driver->SetDate(*ParseIsoTime("2024-01-08T13:00:00Z"));
    reload();
    EXPECT_FALSE(driver->ShowsText(kWon)) << "after a restart";
}

TEST_F(RankingsTest, TheProfileShowsTheRecordAndRenames) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    PlayFabUserData& data = *PlayFabAuthManager::Instance()->UserData;
    data.GamesBotWon = 1;
    data.GamesLost = 2;
    Go("Profile", "ProfilePage");
    // One win and two defeats are 33.3 and 66.7 percent, and both are rounded down.
    EXPECT_TRUE(driver->ShowsText("33%") && driver->ShowsText("66%"));
    Shoot("profile");

    const std::string avatar = PlayFabAuthManager::Instance()->Current->avatarUrl;
    driver->Run(3);
    driver->Tap("RandomAvatar");
    driver->Tap("Nickname");
    // Typing goes on at the end of the name, so "Robin" becomes "Robinette".
    driver->Type("ette");
    driver->Tap("Info");
    Shoot("profile-info");
    driver->Tap("CloseInfo");
    driver->Run(1);
    // Logging in again shows that the name and the picture were stored, not merely displayed.
    LogIn();
    EXPECT_EQ(PlayFabAuthManager::Instance()->Current->displayName, "Robinette");
    EXPECT_NE(PlayFabAuthManager::Instance()->Current->avatarUrl, avatar);
}

}  // namespace
}  // namespace vandoria
