/*
 * Checks the session's cloud requests, and what is shown of a friend, against the test backend.
 * Ann is a second player with an account of her own who acts on the backend directly, while the
 * game's side goes through CloudRequests or FriendUIData. Requests finish only as frames run, so
 * Settle stands between asking and checking. Failures are planned by the name of the script they
 * should hit.
 */
#include <gmock/gmock.h>

#include "match/connection/PunManager.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/online/analytics/ProgressAnalytics.h"
#include "social/requests/FriendUIData.h"
#include "social/requests/PlayfabCloudRequests.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using server::Outage;
using testing::ElementsAre;
using testing::HasSubstr;

struct RequestsTest : SessionTest {
    RequestsTest() { ann.Do(&TestPlayer::Backend::SetDisplayName, "Ann"); }

    static PlayfabCloudRequests& Requests() { return *Session().CloudRequests; }

    TestPlayer ann = OtherPlayer("anns-phone");
};

TEST_F(RequestsTest, AnInvitationIsAcceptedOnceAndPlayedInTheAcceptersRoom) {
    // Bob uses the game's own device id, so the LogIn below enters his account and finds the
    // invitation sent to him.
    TestPlayer bob = OtherPlayer(deviceInfo.uniqueId);
    bob.Do(&TestPlayer::Backend::SetDisplayName, "Bob");
    ann.Befriend(bob);
    LogIn();
    const PunManager& matchmaking = CreateObject("PunManager").Add<PunManager>();
    const std::string match = PlayfabCloudRequests::GenerateRoomID();
    ann.Script("sendInviteToPlayRequest", GameMatchInvite{bob.Id(), "", "Ann-room-" + match, match});

    std::vector<bool> answers;
    Requests().onMatchAccepted.Add(&listener, [&](bool success) { answers.push_back(success); });
    // The second attempt repeats the first word for word; it must be answered with false, because
    // the invitation is already used up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Requests().AcceptMatchRequest(ann.Id(), match);
        Settle();
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(matchmaking.expectedOther, ann.Id());
    // Ann offered a room named after her, but the record of the acceptance names Bob's room with
    // the same match id.
    EXPECT_EQ(FromJson<GameMatchInvite>(ann.UserData().at("invitationAccepted")).roomID, "Bob-room-" + match);
}

TEST_F(RequestsTest, AFailedScriptIsAResultButALostRequestOnlyReachesAnalytics) {
    Static<online::ProgressAnalytics>() = online::ProgressAnalytics({profile / "progress", services.clock});
    Static<online::ProgressAnalytics>().SetCollectionEnabled(true);
    int results = 0;
    Requests().onSendFriendRequest.Add(Count<const online::ScriptResult&>(results));
    // The script error raises results to 1 and the lost request leaves it there, so the same
    // expectation holds after both rounds.
    for (const Outage outage : {Outage::ScriptError, Outage::NoAnswer}) {
        Outages().Plan("sendFriendRequest", outage);
        Requests().SendFriendRequest(ann.Id());
        Settle();
        EXPECT_EQ(results, 1);
    }
    // One line with its newline splits into the line and an empty string; a second logged error
    // would add an element and fail the match.
    EXPECT_THAT(Split(ReadFile(profile / "progress").value(), '\n'),
                ElementsAre(HasSubstr("PLAYFAB_CLOUDREQ_ERROR"), ""));
}

TEST_F(RequestsTest, ANewAvatarSucceedsOnlyWhenItsScriptDoes) {
    int successes = 0;
    int errors = 0;
    // Each of the three outages must call the error callback once and the success callback not at
    // all, which makes the 3 errors expected at the end.
    for (const Outage outage : {Outage::ScriptError, Outage::Declined, Outage::NoAnswer}) {
        Outages().Plan("changeToRandomAvatarImage", outage);
        Requests().ChangeRandomAvatar(Count(successes), Count<const BackendError&>(errors));
        Settle();
    }
    EXPECT_EQ(successes, 0);

    Outages().Clear();
    Requests().ChangeRandomAvatar(Count(successes), Count<const BackendError&>(errors));
    Settle();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors, 3);
}

TEST_F(RequestsTest, AFriendsUnreadableRecordLeavesItsFieldAndSparesTheOthers) {
    const auto publish = [this](const KeyValues& data) {
        ann.Do(&TestPlayer::Backend::UpdateUserData, data, UserDataPermission::Public);
    };
    publish({{"UserTeam", R"({"teamName":"Foxes"})"}});
    FriendUIData shown(ann.Id(), "");
    Settle();

    // A lone brace is not valid JSON, so the team must keep the value read before, while the game
    // state from the same answer is still taken over.
    publish({{"UserTeam", "{"}, {"myGameState", R"({"lastSeen":7})"}});
    shown.RefreshData();
    Settle();
    EXPECT_EQ(shown.DisplayName, "Ann");
    EXPECT_EQ(shown.Team.value().teamName, "Foxes");
    EXPECT_EQ(shown.InGameState.lastSeen, 7);
}

TEST_F(RequestsTest, AFriendIsOnlineForStrictlyLessThanTheGivenTime) {
    const int64_t now = services.clock.Now().time_since_epoch().count();
    // The times are in milliseconds and the limit in seconds: at 30, an age of 29,999 is online
    // and 30,000 is not. INT64_MIN is there because subtracting it from now does not fit in 64
    // bits.
    const std::pair<int64_t, bool> cases[] = {
        {now - 29'999, true}, {now - 30'000, false}, {0, false}, {INT64_MIN, false}};
    FriendUIData shown(ann.Id(), "");
    for (const auto& [lastSeen, online] : cases) {
        shown.InGameState.lastSeen = lastSeen;
        EXPECT_EQ(shown.IsOnline(30), online) << lastSeen;
    }
}

}  // namespace
}  // namespace vandoria
