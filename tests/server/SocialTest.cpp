/*
 * Plays the social features from the players' side: friend requests, match invitations, push
 * notices, contact lookup and battle records. A test acts through a player's calls, then checks
 * the answer or the text left in the other player's user data. Tests with a lowered limit set the
 * option and call Start() before they go on. Time is moved by hand through services.clock, so
 * stamps and durations can be compared exactly.
 */
#include "platform/base/Strings.h"
#include "platform/online/wire/Notices.h"
#include "server/ServerTest.h"

namespace vandoria::server {
namespace {

class Social : public ServerTest {
protected:
    // The id goes out exactly as given, so a test can also send one that is badly written.
    InvitationCloudResponse Run(TestPlayer& player, const std::string& script, const std::string& other) {
        return player.Script<InvitationCloudResponse>(script, FriendArgument{other});
    }

    // The user data holds the list as JSON text. A key that was never written makes at() throw,
    // which fails the test.
    std::vector<GameMatchInvite> Invitations(TestPlayer& player, const std::string& key) {
        return FromJson<MyMatchInvites>(player.UserData().at(key)).matches;
    }
};

auto IsFriend(const TestPlayer& player) {
    return Field(&PlayerProfile::playerId, player.Id());
}

TEST_F(Social, AFriendRequestWaitsUntilItIsAnswered) {
    TestPlayer cy(services->Origin(), "cy's phone");
    // The id is sent with a leading space and in lower case; the answer has to name ann by her id
    // as she knows it.
    EXPECT_EQ(Run(bob, "sendFriendRequest", " " + ToLower(ann.Id())).friendId, ann.Id());
    Run(bob, "sendFriendRequest", ann.Id());
    Run(cy, "sendFriendRequest", ann.Id());
    // This request crosses the one bob has already sent, so each of the two now has the other
    // waiting.
    Run(ann, "sendFriendRequest", bob.Id());
    // Bob asked twice but is listed once. The ids stand in order of arrival with one space between
    // them.
    EXPECT_EQ(ann.UserData().at("invitationReceived"), bob.Id() + " " + cy.Id());

    EXPECT_TRUE(Run(ann, "acceptFriendRequest", bob.Id()).success);
    EXPECT_TRUE(Run(ann, "rejectFriendRequest", cy.Id()).success);
    EXPECT_THAT(ann.Do(&Backend::GetFriends).friends, ElementsAre(IsFriend(bob)));
    EXPECT_THAT(bob.Do(&Backend::GetFriends).friends, ElementsAre(IsFriend(ann)));
    // Ann's single acceptance also settles her own request to bob, though bob never answered it.
    for (TestPlayer* player : {&ann, &bob}) EXPECT_EQ(player->UserData().at("invitationReceived"), "");

    // Cy's request went away with the rejection, so it can't be accepted afterwards. The failed
    // answer still names cy and carries the reason as JSON inside data.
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
        // On sending, the first field names the receiver. In bob's list it names ann instead, and
        // the name "Forged" has given way to her display name.
        ann.Script("sendInviteToPlayRequest", GameMatchInvite{bob.Id(), "Forged", "Ann-room-" + match, match});
    }
    // Read after the invitations were sent and yet expected to equal their stamps, which holds
    // only while the clock stands still between calls.
    const int64_t now = services.clock.Now().time_since_epoch().count();
    EXPECT_THAT(Invitations(bob, "invitationToPlayReceived"),
                ElementsAre(FieldsAre(ann.Id(), "Ann", "Ann-room-m1", "m1", now), _));

    const GameMatchInvite acceptance{.friendID = ann.Id(), .roomID = "Bob-room-m2", .matchID = "m2"};
    EXPECT_TRUE(
        bob.Script("rejectInviteToPlayRequest", GameMatchInvite{.friendID = ann.Id(), .matchID = "m1"}).success);
    EXPECT_TRUE(bob.Script("acceptInviteToPlayRequest", acceptance).success);
    // The first acceptance used up the invitation to m2, so the same answer fails the second time.
    EXPECT_FALSE(bob.Script("acceptInviteToPlayRequest", acceptance).success);

    EXPECT_THAT(Invitations(bob, "invitationToPlayReceived"), IsEmpty());
    // Refusals are kept as a list, while the acceptance below is read as one single invite. Bob
    // left his name out of both answers, so "Bob" is filled in by the server.
    EXPECT_THAT(Invitations(ann, "invitationDeclined"), ElementsAre(FieldsAre(bob.Id(), "Bob", _, "m1", now)));
    EXPECT_THAT(FromJson<GameMatchInvite>(ann.UserData().at("invitationAccepted")),
                FieldsAre(bob.Id(), "Bob", "Bob-room-m2", "m2", now));

    EXPECT_TRUE(ann.Script("notifyOfflineFriends", OfflineFriendNotice{bob.Id(), "m3", "Ann-room-m3", "Ann"}).success);
    EXPECT_TRUE(ann.Script("inviteFriendToPlay").success);
    EXPECT_TRUE(bob.Script("newPlayerByReferral", FriendArgument{ann.Id()}).success);
}

TEST_F(Social, APhoneIsConfirmedOnlyWhenItIsFirstRegistered) {
    // Collecting also removes: a second call returns only what has arrived since the first.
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
    // The earlier notice has been collected by now, so an empty result shows that the token itself
    // is remembered, not just a notice still waiting.
    ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", true, "Registered"});
    EXPECT_THAT(texts(ann, "ann's token"), IsEmpty());
    // Another phone of hers is a new registration.
    ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's tablet", true, "Registered"});
    EXPECT_THAT(texts(ann, "ann's tablet"), ElementsAre("Registered"));
}

TEST_F(Social, ContactsComeBackWithTheirNumberOfFriends) {
    // The limit equals the four entries of the book below, so that the full book passes and one
    // more entry does not.
    services.options.access.mostContacts = 4;
    services.Start();
    TestPlayer cy(services->Origin(), "cy's phone");
    // Bob is to be found by a contact email and cy by a login email; the lookup has to cover both.
    bob.Do(&Backend::SetContactEmail, "bob@example.org");
    cy.Do(&Backend::AddPasswordLogin, EmailCredentials{"cy@example.org", "cy's password", "cy"});
    ann.Befriend(bob);
    cy.Befriend(bob);
    cy.Befriend(ann);
    const auto upload = [&](const std::string& contacts) {
        return ann.Fetch({
            .method = "POST",
            .url = ann.login.payload.titleData.at("AwsURL") + "/contacts",
            .bearer = ann.backend.Ticket(),
            .body = R"({"contacts":[)" + contacts + "]}",
        });
    };

    // Covers an address in other capitals, an unknown phone with a made-up count, a leading space,
    // and bob a second time.
    const std::string book = R"({"name":"Bob","email":"Bob@example.org"},{"phone":"555","count":"9"},)"
                             R"({"email":" cy@example.org"},{"email":"bob@example.org"})";
    // Entries return in the order sent, with their spelling kept and absent fields empty. Bob and
    // cy have two friends each, hence "2"; the unknown phone gets "0" in place of the "9" it
    // claimed.
    EXPECT_EQ(upload(book).body, R"({"contacts":[{"phone":"","name":"Bob","email":"Bob@example.org","count":"2"},)"
                                 R"({"phone":"555","name":"","email":"","count":"0"},)"
                                 R"({"phone":"","name":"","email":" cy@example.org","count":"2"},)"
                                 R"({"phone":"","name":"","email":"bob@example.org","count":"2"}]})");

    const HttpResponse tooMany = upload(book + R"(,{"email":"dee@example.org"})");
    EXPECT_EQ(tooMany.status, 413);
    EXPECT_THAT(TryFromJson<Fault>(tooMany.body), Optional(Field(&Fault::code, "TooManyContacts")));
}

TEST_F(Social, OnePlayerSendsSoManyFriendRequestsADay) {
    services.options.access.mostFriendRequestsADay = 2;
    services.Start();
    TestPlayer cy(services->Origin(), "cy's phone"), dee(services->Origin(), "dee's phone");
    EXPECT_TRUE(Run(ann, "sendFriendRequest", bob.Id()).success);
    // Asking bob again doesn't use up the allowance: bob and cy make two, and dee would be the
    // third.
    EXPECT_TRUE(Run(ann, "sendFriendRequest", bob.Id()).success);
    EXPECT_TRUE(Run(ann, "sendFriendRequest", cy.Id()).success);

    const InvitationCloudResponse refused = Run(ann, "sendFriendRequest", dee.Id());
    EXPECT_FALSE(refused.success);
    EXPECT_THAT(refused.message, HasSubstr("too many friend requests"));
    // A refused request leaves no trace with its receiver, not even the key.
    EXPECT_FALSE(dee.UserData().contains("invitationReceived"));
    // The count belongs to the sender, so bob can still reach dee.
    EXPECT_TRUE(Run(bob, "sendFriendRequest", dee.Id()).success);

    services.clock.Advance(24h);
    EXPECT_TRUE(Run(ann, "sendFriendRequest", dee.Id()).success);
}

TEST_F(Social, APushTokenStaysWithThePlayerWhoRegisteredItFirst) {
    ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", true, "Registered"});
    // Even with false as its second value the request is refused to bob, because the token is
    // ann's.
    EXPECT_EQ(bob.Try(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", false, ""}).error.code,
              "DeviceTaken");
    EXPECT_EQ(bob.Try(&Backend::CollectNotices, std::string("ann's token")).error.code, "Forbidden");
    // Bob's failed attempt to collect did not use up ann's notice.
    EXPECT_THAT(ann.Do(&Backend::CollectNotices, std::string("ann's token")).notices, SizeIs(1));
    ann.Do(&Backend::RegisterPushDevice, PushDeviceRequest{"ann's token", false, ""});
}

TEST_F(Social, ABattleIsClosedOnceByOneOfItsPlayers) {
    const auto log = [](TestPlayer& player, const BattleRecord& record) {
        return player.Function<BattleLogCloudReponse>("BattleLog", record);
    };
    // The first record only names the opponent and opens the battle; the id in its answer is what
    // the closing record refers to.
    const BattleRecord finish{.match_finished = true, .battleId = log(ann, {.p2_playfabId = bob.Id()}).data.battleId};
    services.clock.Advance(152s);

    TestPlayer stranger(services->Origin(), "another phone");
    // The refusal must also leave the battle open, or bob's closing record below would fail.
    EXPECT_FALSE(log(stranger, finish).success);
    // The closing record carries no duration: the 152 seconds are those the clock moved since ann
    // opened the battle.
    EXPECT_EQ(log(bob, finish).data.matchTime, 152);
    EXPECT_FALSE(log(ann, finish).success);
}

}  // namespace
}  // namespace vandoria::server
