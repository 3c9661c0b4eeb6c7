#include "platform/base/Strings.h"
#include "platform/online/wire/Notices.h"
#include "server/ServerTest.h"

namespace vandoria::server {
namespace {

class Social : public ServerTest {
protected:
    InvitationCloudResponse Run(TestPlayer& player, const std::string& script, const std::string& other) {
        return player.Script<InvitationCloudResponse>(script, FriendArgument{other});
    }

    std::vector<GameMatchInvite> Invitations(TestPlayer& player, const std::string& key) {
        return FromJson<MyMatchInvites>(player.UserData().at(key)).matches;
    }
};

auto IsFriend(const TestPlayer& player) {
    return Field(&PlayerProfile::playerId, player.Id());
}

TEST_F(Social, AFriendRequestWaitsUntilItIsAnswered) {
    TestPlayer cy(services->Origin(), "cy's phone");
    EXPECT_EQ(Run(bob, "sendFriendRequest", " " + ToLower(ann.Id())).friendId, ann.Id());
    Run(bob, "sendFriendRequest", ann.Id());
    Run(cy, "sendFriendRequest", ann.Id());
    Run(ann, "sendFriendRequest", bob.Id());
    EXPECT_EQ(ann.UserData().at("invitationReceived"), bob.Id() + " " + cy.Id());

    EXPECT_TRUE(Run(ann, "acceptFriendRequest", bob.Id()).success);
    EXPECT_TRUE(Run(ann, "rejectFriendRequest", cy.Id()).success);
    EXPECT_THAT(ann.Do(&Backend::GetFriends).friends, ElementsAre(IsFriend(bob)));
    EXPECT_THAT(bob.Do(&Backend::GetFriends).friends, ElementsAre(IsFriend(ann)));
    for (TestPlayer* player : {&ann, &bob}) EXPECT_EQ(player->UserData().at("invitationReceived"), "");

    const InvitationCloudResponse late = Run(ann, "acceptFriendRequest", cy.Id());
    EXPECT_FALSE(late.success);
    EXPECT_EQ(late.friendId, cy.Id());
    EXPECT_EQ(FromJson<DataWithMessageCloudResponse>(late.data).message, "There is no such request");
}

TEST_F(Social, InvitationsAndTheirAnswersCarryTheirTrueSender) {
    ann.Do(&Backend::SetDisplayName, "Ann");
    bob.Do(&Backend::SetDisplayName, "Bob");
    ann.Befriend(bob);
    for (const std::string match : {"m1", "m2"}) {
        ann.Script("sendInviteToPlayRequest", GameMatchInvite{bob.Id(), "Forged", "Ann-room-" + match, match});
    }
    const int64_t now = services.clock.Now().time_since_epoch().count();
    EXPECT_THAT(Invitations(bob, "invitationToPlayReceived"),
                ElementsAre(FieldsAre(ann.Id(), "Ann", "Ann-room-m1", "m1", now), _));

    const GameMatchInvite acceptance{.friendID = ann.Id(), .roomID = "Bob-room-m2", .matchID = "m2"};
    EXPECT_TRUE(
        bob.Script("rejectInviteToPlayRequest", GameMatchInvite{.friendID = ann.Id(), .matchID = "m1"}).success);
    EXPECT_TRUE(bob.Script("acceptInviteToPlayRequest", acceptance).success);
    EXPECT_FALSE(bob.Script("acceptInviteToPlayRequest", acceptance).success);

    EXPECT_THAT(Invitations(bob, "invitationToPlayReceived"), IsEmpty());
    EXPECT_THAT(Invitations(ann, "invitationDeclined"), ElementsAre(FieldsAre(bob.Id(), "Bob", _, "m1", now)));
    EXPECT_THAT(FromJson<GameMatchInvite>(ann.UserData().at("invitationAccepted")),
                FieldsAre(bob.Id(), "Bob", "Bob-room-m2", "m2", now));

    EXPECT_TRUE(ann.Script("notifyOfflineFriends", OfflineFriendNotice{bob.Id(), "m3", "Ann-room-m3", "Ann"}).success);
    EXPECT_TRUE(ann.Script("inviteFriendToPlay").success);
    EXPECT_TRUE(bob.Script("newPlayerByReferral", FriendArgument{ann.Id()}).success);
}

TEST_F(Social, APhoneIsConfirmedOnceForEachPlayerItIsRegisteredFor) {
    const auto texts = [](TestPlayer& player, const std::string& token) {
        std::vector<std::string> found;
        for (const online::Notice& notice : player.Do(&Backend::CollectNotices, token).notices)
            found.push_back(notice.text);
        return found;
    };
    // The game registers its phone again at every start.
    for (int start = 0; start < 3; ++start)
        ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", true, "Registered"});
    EXPECT_THAT(texts(ann, "ann's token"), ElementsAre("Registered"));
    ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", true, "Registered"});
    EXPECT_THAT(texts(ann, "ann's token"), IsEmpty());

    bob.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", true, "Registered"});
    EXPECT_THAT(texts(bob, "ann's token"), ElementsAre("Registered"));
    ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", true, "Registered"});
    EXPECT_THAT(texts(ann, "ann's token"), ElementsAre("Registered"));
}

TEST_F(Social, ContactsComeBackWithTheirNumberOfFriends) {
    bob.Do(&Backend::SetContactEmail, "bob@example.org");
    ann.Befriend(bob);
    const HttpResponse answer = ann.Fetch({
        .method = "POST",
        .url = ann.login.payload.titleData.at("AwsURL") + "/contacts",
        .bearer = ann.backend.Ticket(),
        .body = R"({"contacts":[{"name":"Bob","email":"Bob@example.org"},{"phone":"555","count":"9"}]})",
    });
    EXPECT_EQ(answer.body, R"({"contacts":[{"phone":"","name":"Bob","email":"Bob@example.org","count":"1"},)"
                           R"({"phone":"555","name":"","email":"","count":"0"}]})");
}

TEST_F(Social, ABattleIsClosedOnceByOneOfItsPlayers) {
    const auto log = [](TestPlayer& player, const BattleRecord& record) {
        return player.Function<BattleLogCloudReponse>("BattleLog", record);
    };
    const BattleRecord finish{.match_finished = true, .battleId = log(ann, {.p2_playfabId = bob.Id()}).data.battleId};
    services.clock.Advance(152s);

    TestPlayer stranger(services->Origin(), "another phone");
    EXPECT_FALSE(log(stranger, finish).success);
    EXPECT_EQ(log(bob, finish).data.matchTime, 152);
    EXPECT_FALSE(log(ann, finish).success);
}

}  // namespace
}  // namespace vandoria::server
