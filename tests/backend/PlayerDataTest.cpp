/*
 * Checks what a session reads and writes about its player: periodic friend and presence checks,
 * invitations, match results, the hero path and onboarding data. Time is moved on with RunFor, and
 * the backend's arrivals are counted to see what was sent. Where a value has to survive, the test
 * logs in again, so that it comes from the server and not from memory.
 */
#include "social/requests/FriendUIData.h"
#include "social/requests/PlayfabCloudRequests.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using server::Outage;

class PlayerDataTest : public SessionTest {
protected:
    // Goes through the current session on each call, so after LogIn it gives the new session's
    // data.
    static PlayFabUserData& Data() { return *Session().UserData; }

    /// How many friend reads and presence writes arrive in that time.
    std::pair<int, int> ChecksWithin(float seconds) {
        // Arrivals are running totals, so the number for the time span is the difference between
        // after and before.
        const int reads = Outages().Arrivals("get-friends");
        const int writes = Outages().Arrivals("update-user-data");
        RunFor(seconds);
        return {Outages().Arrivals("get-friends") - reads, Outages().Arrivals("update-user-data") - writes};
    }
};

TEST_F(PlayerDataTest, ThePeriodicChecksRunExactlyInMenusAndOutliveFailures) {
    EXPECT_EQ(ChecksWithin(11), std::pair(0, 0));
    EnterScene(kMenuScene);
    // Two reads and one write in 11 seconds fit a read every 5 seconds and a write every 10.
    EXPECT_EQ(ChecksWithin(11), std::pair(2, 1));

    EnterScene(kMenuScene);
    Outages().Plan("get-friends", Outage::NoAnswer, 1);
    Outages().Plan("get-user-data", Outage::NoAnswer, 1);
    Outages().Plan("update-user-data", Outage::NoAnswer, 1);
    // The failed requests count as arrivals too. Four reads and two writes in 20 seconds show that
    // one failure of each kind doesn't stop the checks after it.
    EXPECT_EQ(ChecksWithin(20), std::pair(4, 2));

    LogIn();
    // The numbers must not double: the checks of the former session may not go on beside those of
    // the new one.
    EXPECT_EQ(ChecksWithin(11), std::pair(2, 1));
    EnterScene(kStadiumScene);
    EXPECT_EQ(ChecksWithin(11), std::pair(0, 0));
}

TEST_F(PlayerDataTest, ThePeriodicReadLeavesConsentAndProgressAlone) {
    StoreUserData({{"ShareConsent", "False"}, {"Level", "2"}});
    LogIn();
    EnterScene(kMenuScene);
    // Six seconds take in one periodic read, after which what the login took from the stored data
    // must still stand.
    RunFor(6);
    EXPECT_TRUE(Session().TeamAuthRequested);
    EXPECT_EQ(Session().level, 2);
}

TEST_F(PlayerDataTest, AFriendRequestArrivesAndBecomesAFriend) {
    TestPlayer ann = OtherPlayer("anns-phone");
    ann.Do(&TestPlayer::Backend::SetDisplayName, "Ann");
    ann.Script("sendFriendRequest", online::FriendArgument{backend.PlayerId()});
    EnterScene(kMenuScene);
    RunFor(11);
    ASSERT_EQ(Data().FriendRequests.size(), 1u);

    std::optional<std::string> accepted;
    GameEventsManager::Instance()->OnAcceptedFriendInvitationButtonTap.Add(Keep(accepted));
    Session().CloudRequests->AcceptFriendRequest(ann.Id());
    RunFor(6);
    // The invitation is accepted by player id, but the event carries the display name.
    EXPECT_EQ(accepted, "Ann");
    EXPECT_TRUE(Data().FriendRequests.empty());
    ASSERT_EQ(Data().friends.size(), 1u);
    EXPECT_EQ(Data().friends[0]->DisplayName, "Ann");
}

TEST_F(PlayerDataTest, EachReadOfTheInvitationsUpdatesTheOpenOnes) {
    const std::string a = R"({"matches":[{"matchID":"a"}]})";
    const std::string ab = R"({"matches":[{"matchID":"a"},{"matchID":"b"}]})";
    const std::pair<KeyValues, std::string> steps[] = {
        {{{"invitationToPlayReceived", ab}}, "ab"},
        {{{"invitationDeclined", a}}, "b"},
        {{{"invitationToPlayReceived", "{"}, {"invitationDeclined", "?"}, {"invitationAccepted", "!"}}, "b"},
        {{{"invitationDeclined", a}, {"invitationToPlayReceived", ab}}, "ab"},
        {{{"invitationToPlayReceived", ""}}, ""},
    };
    for (const auto& [read, expected] : steps) {
        // Data is not reset between the steps, so each works on what the last one left. After
        // "ab", declining a leaves "b"; the unreadable values change nothing; and when one read
        // both declines a and brings a and b, the invitations win and give "ab".
        Data().SetData({read});
        std::string open;
        for (const GameMatchInvite& invite : Data().CurrentMatchInvites.matches) open += invite.matchID;
        EXPECT_EQ(open, expected) << ToJson(read);
    }
    // The invitation a was declined in two of the steps but is held once.
    EXPECT_EQ(Data().RejectedMatchInvites.matches.size(), 1u);
}

TEST_F(PlayerDataTest, AResultIsCountedAtOnceButAnnouncedOnlyWhenStored) {
    int announced = 0;
    GameEventsManager::Instance()->OnGameBotDraw.Add(Count<int, int, const std::string&>(announced));
    Outages().Plan("update-user-data", Outage::NoAnswer, 1);
    Data().GameBotDraw(1, 1, "City");
    Settle();
    EXPECT_EQ(announced, 0);

    Data().GameBotDraw(2, 2, "City");
    Settle();
    EXPECT_EQ(announced, 1);
    LogIn();
    // The first write was lost, yet the server knows of two draws, so a write carries the total
    // and not just the latest result.
    EXPECT_EQ(Data().GamesBotDraw, 2);
}

TEST_F(PlayerDataTest, TheHeroPathEndsWithTheFirstLevel) {
    int advanced = 0;
    Session().AdvanceHeroPath(Count(advanced));
    Session().AdvanceLevel();
    Settle();
    // Both callbacks raise the same tally, so advanced staying at 1 means that neither of them ran
    // once the first level was reached.
    Session().AdvanceHeroPath(Count(advanced), Count(advanced));
    Settle();
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(std::pair(Session().heroPath, Session().level), std::pair(1, 1));
}

TEST_F(PlayerDataTest, OnboardingDataComesBackWithTheNextLogin) {
    using namespace std::chrono;
    Data().SubmitAgeAtOnBoarding(20);
    Session().SendPlayerOnboardingData("Ann", "Lee", "ann@example.com", 2008y / March / 5, true, false, {}, {});
    Settle();
    LogIn();
    EXPECT_EQ(Session().userconsent.value().BirthDate, "2008-03-05");
    // The consent keeps the birth date as given, in 2008, while this date ends in 2007: it is
    // worked out from the age of 20 and not from that birth date.
    EXPECT_TRUE(Session().dateOfBirth.ends_with("/3/2007")) << Session().dateOfBirth;

    StoreUserData({{"dateOfBirth", "5/11/1985"}});
    LogIn();
    // A stored date is taken as it stands.
    EXPECT_EQ(Session().dateOfBirth, "5/11/1985");
}

}  // namespace
}  // namespace vandoria
