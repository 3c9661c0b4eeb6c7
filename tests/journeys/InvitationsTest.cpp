/*
 * Tests invitations to a match between friends, against the fixture's server. In the first test
 * two game processes play each other and pass ids and room names by Tell and Hear; in the others
 * one game faces TestPlayer friends, who act by backend scripts alone. A friendship has to exist
 * before an invitation is sent, which ArriveAsAdasFriend sees to. Tests that skip AllowVideoChat
 * meet the requests for permission first.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "match/connection/PunManager.h"
#include "match/runner/MatchRunner.h"
#include "platform/device/phone/Phone.h"
#include "shell/popups/PopUpManager.h"
#include "social/requests/PlayfabCloudRequests.h"
#include "support/TestPlayer.h"

namespace vandoria {
namespace {

using namespace online;
using Backend = TestPlayer::Backend;

/// The dashboard's first hint, which stands aside while an invitation waits for an answer.
constexpr char kPlayHint[] = "Play a match to win trophies!";

class InvitationsTest : public OnlineJourneyTest {
protected:
    static std::string OwnId() { return PlayFabAuthManager::Instance()->Current->playerId; }

    static void AllowVideoChat() {
        Service<device::Phone>().SetAllowed(device::Permission::Camera, true);
        Service<device::Phone>().SetAllowed(device::Permission::Microphone, true);
    }

    void ArriveAsAdasFriend() {
        ada.emplace(server.Origin(), "adas-phone");
        ada->Do(&Backend::SetDisplayName, "Ada");
        LaunchAsVeteran();
        driver->WaitForPage("DashboardPage");
        PlayFabAuthManager::Instance()->CloudRequests->SendFriendRequest(ada->Id());
        // The request has to reach the server before Ada can accept it.
        driver->Run(1);
        ASSERT_TRUE(ada->Script("acceptFriendRequest", FriendArgument{OwnId()}).success);
    }

    void Invite(TestPlayer& inviter, const std::string& match) {
        // The match's id also ends the room's name: "first" gives "room-first".
        const GameMatchInvite invite{OwnId(), "", "room-" + match, match};
        ASSERT_TRUE(inviter.Script("sendInviteToPlayRequest", invite).success);
    }

    static size_t Declined(TestPlayer& inviter) {
        // The list is read from the inviter's own data. If it is absent or cannot be parsed, the
        // count is zero.
        const auto list = TryFromJson<MyMatchInvites>(inviter.UserData()[UserDataKeys::MATCH_INVITATION_DECLINED]);
        return list ? list->matches.size() : 0;
    }

    std::optional<TestPlayer> ada;
};

TEST_F(InvitationsTest, TwoProcessesBecomeFriendsByTapsAndPlayInARoomOfTheirOwn) {
    const auto openFriends = [this](const std::string& name) {
        Arrive(name, 20);
        AllowVideoChat();
        TapInTurn({"Friends"});
    };
    const auto play = [this](const std::string& self, const std::string& other) {
        driver->WaitUntil(
            [] {
                return MatchRunner::Default() &&
                       MatchRunner::Default()->Verified().CurrentMatchState == sim::MatchState::InGame;
            },
            "the kick-off");
        const std::string room = PunManager::Instance()->Client->CurrentRoom()->name;
        // Tells before it hears, so that the two processes do not both wait for the other's word.
        Tell(self + "'s room", room);
        EXPECT_EQ(Hear(other + "'s room"), room);
    };
    StartOtherPlayer([&] {
        openFriends("Ben");
        Tell("ben", OwnId());
        // Each tap waits for its control, so Ben keeps pace with Ann's request and her invitation
        // without further messages.
        TapInTurn({"RequestsTab", "AcceptRequest", "AcceptInvitation"});
        play("ben", "ann");
    });
    openFriends("Ann");
    Fill("FriendID", Hear("ben"));
    TapInTurn({"AddFriend"});
    driver->WaitForText("Play Now");
    TapInTurn({"FriendAction"});
    play("ann", "ben");
}

TEST_F(InvitationsTest, OneIsDeclinedByATapAndTheOtherOnlyCountsDownOnScreen) {
    ArriveAsAdasFriend();
    TestPlayer bert(server.Origin(), "berts-phone");
    bert.Do(&Backend::SetDisplayName, "Bertholomew the Great");
    PlayFabAuthManager::Instance()->CloudRequests->SendFriendRequest(bert.Id());
    driver->Run(6);
    bert.Script("acceptFriendRequest", FriendArgument{OwnId()});
    AllowVideoChat();
    Invite(*ada, "first");
    Invite(bert, "second");
    driver->WaitForText("1/2");
    Shoot("invitation");
    EXPECT_FALSE(driver->ShowsText(kPlayHint));
    driver->WaitForText("Decline [5]");
    TapInTurn({"NextInvitation"});
    EXPECT_TRUE(driver->ShowsText("2/2"));
    // Longer than the five seconds left on Ada's invitation, which is off screen meanwhile and so
    // must not be declined by its countdown.
    driver->Run(7);
    Shoot("invitation-second");
    TapInTurn({"DeclineInvitation"});
    driver->WaitForText("1/1");
    EXPECT_EQ(Declined(bert), 1u);
    EXPECT_EQ(Declined(*ada), 0u);

    // Back on screen, Ada's invitation runs out untouched and is declined by itself.
    driver->Run(12);
    EXPECT_EQ(Declined(*ada), 1u);
    EXPECT_FALSE(driver->CanTap("NextInvitation"));
    EXPECT_TRUE(driver->ShowsText(kPlayHint));
}

TEST_F(InvitationsTest, AnInvitationThatNoLongerStandsLeavesNoPanelBehind) {
    ArriveAsAdasFriend();
    AllowVideoChat();
    Invite(*ada, "gone");
    driver->WaitForControl("AcceptInvitation");
    // Clears the invitations while the panel is still up, so the tap on AcceptInvitation below
    // meets one that no longer stands.
    PlayFabAuthManager::Instance()->ClearPlayerInvites();
    driver->Run(6);
    TapInTurn({"AcceptInvitation"});
    driver->Run(1);
    EXPECT_FALSE(driver->CanTap("NextInvitation"));
    EXPECT_TRUE(driver->CanTap("Friends"));
}

TEST_F(InvitationsTest, WithoutPermissionsAnInvitationIsDroppedOrWaitsForTheSettings) {
    ArriveAsAdasFriend();
    Invite(*ada, "dropped");
    driver->WaitForText("Permissions Required");
    Shoot("invitation-permissions");
    // Leaving the game and coming back twice must keep the question open, since its second choice
    // is tapped next.
    for (const bool focused : {false, true, false, true}) {
        driver->SetFocus(focused);
        driver->Run(0.2);
    }
    TapInTurn({"SecondChoice"});
    // Time enough for the refused invitation to raise its pop-up again if it had not been dropped.
    driver->Run(6);
    EXPECT_FALSE(PopUpManager::Instance()->CurrentPopUp);

    Invite(*ada, "kept");
    TapInTurn({"FirstChoice", "Camera", "Microphone", "Done"});
    // One of one, so the invitation dropped earlier is not counted.
    driver->WaitForText("1/1");
    EXPECT_FALSE(PopUpManager::Instance()->CurrentPopUp);
}

TEST_F(InvitationsTest, ARefusedMicrophoneIsAllowedInTheSettingsAndANoticeThenShows) {
    ArriveAsAdasFriend();
    TapInTurn({"Friends"});
    Shoot("mic-and-cam");
    TapInTurn({"AllowMicAndCam", "Deny"});
    driver->WaitForText("Microphone Settings");
    Shoot("mic-refused");
    // The first choice opens the phone's settings, where the microphone refused above can still be
    // allowed.
    TapInTurn({"FirstChoice", "Microphone", "Camera", "Done"});
    driver->WaitForPage("FriendInvitationsPage");
    EXPECT_FALSE(PopUpManager::Instance()->CurrentPopUp);

    TapInTurn({"Notifications", "SkipNotifications", "Notifications"});
    Shoot("notifications");
    TapInTurn({"EnableNotifications", "Allow"});
    driver->WaitForText("Push notifications registered successfully");
    EXPECT_TRUE(PlayFabAuthManager::Instance()->UserData->RegisteredForPushNotifications);
    TapInTurn({"Notifications", "EnableNotifications"});
    driver->WaitForPage("FriendInvitationsPage");

    LogIn();
    ada->Script("notifyOfflineFriends", OfflineFriendNotice{OwnId(), "match", "room", ""});
    driver->WaitForText("Ada wants to play with you!");
    Shoot("notice");
}

}  // namespace
}  // namespace vandoria
