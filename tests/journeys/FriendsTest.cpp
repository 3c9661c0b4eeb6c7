/*
 * Runs the game against a shared server on which two scripted players, ada and bert, act as the
 * other side. The tests tap through the friends page while these two send, accept and publish
 * presence through the backend, then check both the text on screen and what the server holds for
 * them. Contacts come from a file written into the profile before launch, and the referral test
 * reads the server's database directly.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "platform/base/Files.h"
#include "server/storage/Database.h"
#include "shell/pages/PagesManager.h"
#include "support/TestPlayer.h"

namespace vandoria {
namespace {

using namespace online;
using Backend = TestPlayer::Backend;

class FriendsTest : public OnlineJourneyTest {
protected:
    // The base class and both players are already built when this body runs, so the names are on
    // the server before the game is launched.
    FriendsTest() {
        ada.Do(&Backend::SetDisplayName, "Ada");
        bert.Do(&Backend::SetDisplayName, "Bertholomew the Great");
    }

    void OpenFriendsPage() {
        LaunchAsVeteran();
        driver->WaitForPage("DashboardPage");
        driver->Run(1);
        PagesManager::Instance()->ShowPagesWithName("FriendInvitationsPage");
        driver->Run(1);
    }

    void Choose(const std::string& control) {
        driver->WaitForControl(control);
        // The pause before the tap lets a control that has just appeared settle, and the one after
        // it lets the answer arrive.
        driver->Run(0.5);
        driver->Tap(control);
        driver->Run(0.5);
    }

    void SetAdasPresence(int secondsAgo, bool inGame) {
        PlayfabInGameState state(inGame);
        // The time last seen is in milliseconds, so 31 seconds ago takes off 31000. The data is
        // written as public so that another player can read it.
        state.lastSeen -= secondsAgo * 1000;
        ada.Do(&Backend::UpdateUserData, KeyValues{{"myGameState", ToJson(state)}}, UserDataPermission::Public);
    }

    static std::string OwnId() { return PlayFabAuthManager::Instance()->Current->playerId; }

    TestPlayer ada{server.Origin(), "adas-phone"};
    TestPlayer bert{server.Origin(), "berts-phone"};
};

TEST_F(FriendsTest, ARequestByIdMakesAFriendWhosePresenceDecidesTheButton) {
    OpenFriendsPage();
    EXPECT_TRUE(driver->ShowsText("Your ID: " + OwnId()));
    EXPECT_TRUE(driver->ShowsText("No friends yet"));
    Shoot("friends-none");
    Fill("FriendID", ada.Id());
    Choose("AddFriend");
    driver->WaitForText("You invited Ada");
    // The argument names the other party: Ada accepts the request that the player in the game has
    // sent her.
    ASSERT_TRUE(ada.Script("acceptFriendRequest", FriendArgument{OwnId()}).success);
    driver->WaitForText("Offline");
    EXPECT_TRUE(driver->ShowsText("Your friends [1]"));

    SetAdasPresence(0, true);
    driver->WaitForText("In Game");
    // In the first test a presence 31 seconds old counts as offline and one 15 seconds old as
    // available, so the limit lies between the two.
    SetAdasPresence(31, false);
    driver->WaitForText("Offline");
    SetAdasPresence(15, false);
    driver->WaitForText("Play Now");
    Shoot("friends-online");
    // A fresh presence keeps Ada from ageing into offline while the invitation is sent. The button
    // then says Invited for a while and returns to Play Now.
    SetAdasPresence(0, false);
    Choose("FriendAction");
    EXPECT_TRUE(driver->ShowsText("Invited"));
    driver->WaitForText("Play Now");
    EXPECT_NE(ada.UserData()[UserDataKeys::MATCH_INVITATION].find(OwnId()), std::string::npos);
}

TEST_F(FriendsTest, ARefusedRequestSaysWhyAndInvitesNobody) {
    OpenFriendsPage();
    Fill("FriendID", "NOBODY-1234");
    Choose("AddFriend");
    driver->WaitForText("There is no such player");
    Shoot("friends-no-such-player");

    Fill("FriendID", ada.Id());
    Choose("AddFriend");
    driver->WaitForText("You invited Ada");
    Fill("FriendID", OwnId());
    Choose("AddFriend");
    driver->WaitForText("That is your own id");
    // The wait gives the earlier message about Ada time to go and a wrongly sent invitation time
    // to show; the check below would match either.
    driver->Run(3);
    EXPECT_FALSE(driver->ShowsText("You invited"));
}

TEST_F(FriendsTest, RequestsAppearOnTheOpenTabAndGoWhenAnswered) {
    OpenFriendsPage();
    Choose("RequestsTab");
    // Both requests are sent while the tab is already open, so the rows have to appear without it
    // being opened again.
    for (TestPlayer* other : {&ada, &bert}) other->Script("sendFriendRequest", FriendArgument{OwnId()});
    driver->WaitForText("Bertholomew");
    EXPECT_FALSE(driver->ShowsText("No friend requests"));
    Shoot("friends-requests");

    // Going to the contacts and back checks that the requests are still listed when the tab is
    // opened afresh.
    Choose("FindContacts");
    Choose("Back");
    Choose("RequestsTab");
    Choose("AcceptRequest");
    EXPECT_TRUE(driver->ShowsText("Your friends [1]"));
    // Ada asked first and was accepted by the tap before, so the row left to reject is Bert's. The
    // long run afterwards would let an answered row come back if the server had not taken the
    // answer.
    Choose("RejectRequest");
    driver->Run(11);
    EXPECT_TRUE(driver->ShowsText("No friend requests"));
    EXPECT_TRUE(driver->ShowsText("Your friends [1]"));
    EXPECT_EQ(ada.Do(&Backend::GetFriends).friends.size(), 1u);
    EXPECT_TRUE(bert.Do(&Backend::GetFriends).friends.empty());
}

TEST_F(FriendsTest, ARequesterWhoBecomesAFriendLosesHisRequestRow) {
    OpenFriendsPage();
    Fill("FriendID", ada.Id());
    Choose("AddFriend");
    Choose("RequestsTab");
    ada.Script("sendFriendRequest", FriendArgument{OwnId()});
    driver->WaitForControl("AcceptRequest");
    ada.Script("acceptFriendRequest", FriendArgument{OwnId()});
    // Bert's request serves as a marker: it is sent after Ada's acceptance, so once his name
    // shows, the list is newer than the friendship. One row must then remain, and a second accept
    // button would be Ada's stale request.
    bert.Script("sendFriendRequest", FriendArgument{OwnId()});
    driver->WaitForText("Bertholomew");
    EXPECT_FALSE(driver->CanTap("AcceptRequest#2"));
}

TEST_F(FriendsTest, ContactsAreListedAndInvitedOnceARefusalIsMendedInTheSettings) {
    // The three cards cover a name in parts, which the game shows as Émile Varga, a number without
    // a name, and a name without a number.
    WriteFileAtomically(options.profile + "/contacts.vcf",
                        "BEGIN:VCARD\nN:Varga;Émile\nTEL:555 0101\nEND:VCARD\n"
                        "BEGIN:VCARD\nTEL:555 0102\nEND:VCARD\n"
                        "BEGIN:VCARD\nFN:Noor Haddad\nEND:VCARD\n");
    OpenFriendsPage();
    Choose("FindContacts");
    Shoot("contacts-connect");
    // Each dialog says what the game wants the permission for.
    Choose("ConnectContacts");
    driver->WaitForText("To show your friends' pictures");
    Shoot("contacts-gallery-permission");
    Choose("Allow");
    driver->WaitForText("To find the friends in your contacts who play");
    Choose("Deny");
    driver->WaitForText("Address Book Settings");
    Shoot("contacts-refused");
    // After the refusal the permission is given through the settings page, and the contact list
    // follows without another dialog being answered.
    for (const char* control : {"FirstChoice", "Contacts", "Done"}) Choose(control);
    driver->WaitForText("Has 0 Friends On Vandoria!");
    Shoot("contacts-list");

    // The filter ignores case for accented letters too: éMI finds Émile and leaves Noor out.
    Fill("Filter", "éMI");
    EXPECT_FALSE(driver->ShowsText("Noor"));
    Choose("InviteContact");
    driver->WaitForText("Hey Émile Varga let's play together at Vandoria Soccer! \n http://");
    for (const char* control : {"Cancel", "Back", "FindContacts", "ConnectContacts"}) Choose(control);
    driver->WaitForText("Noor");
    driver->Run(1);
    // The list is loaded a second time here. Two of the three cards have names, so a third row
    // would mean that the nameless card is listed or that contacts are doubled.
    EXPECT_FALSE(driver->CanTap("InviteContact#3"));
}

TEST_F(FriendsTest, ASharedLinkCreditsItsMakerWhenAnotherPlayerOpensIt) {
    OpenFriendsPage();
    // Kept now because OwnId answers for whoever is logged in, and after the second login that is
    // the newcomer.
    const std::string maker = OwnId();
    options.link = PlayFabAuthManager::Instance()->UserData->ReferralInviteLink;
    Choose("ShareLink");
    driver->WaitForText("Hey come join Robin in Vandoria Soccer! \n " + options.link);

    // A new profile folder makes the next login a different player on the same server, and that
    // login opens with the link set above.
    options.profile = shared / "newcomer";
    LogIn();
    driver->Run(3);
    vandoria::server::Database database(shared / "server/services.db");
    const vandoria::server::Transaction transaction(database);
    // OwnId is the newcomer's id by now, so the row sought is his, with the maker as referrer.
    EXPECT_TRUE(database.Exists("SELECT 1 FROM players WHERE id = ? AND referrer = ?", OwnId(), maker));
}

}  // namespace
}  // namespace vandoria
