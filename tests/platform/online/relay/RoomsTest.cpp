#include "platform/online/relay/RelayFixture.h"
#include "support/LogCapture.h"

namespace vandoria::online {
namespace {

using testing::ElementsAre;
using Rooms = RelayFixture;

TEST_F(Rooms, OnlyATokenProvesAUserIdAndGuestsNeedTheRelaysLeave) {
    RelaySettings forged = SettingsOf("ann");
    for (const std::string& token :
         std::vector<std::string>{"", "nonsense", "ticket/", "ticket/secret", TokenOf("bob")}) {
        forged.token = token;
        EXPECT_THAT(Connect(forged).diary, ElementsAre("InvalidAuthentication")) << token;
    }
    EXPECT_EQ(Connect("ann").UserId(), "ann");
    EXPECT_THAT(Connect({.relay = forged.relay}).diary, ElementsAre("InvalidAuthentication"));

    Reopen({.allowGuests = true});
    const std::string guest = Connect({.relay = {"127.0.0.1", port}}).UserId();
    EXPECT_THAT(guest, testing::MatchesRegex("guest-[0-9a-f-]{36}"));
    EXPECT_NE(Connect({.relay = {"127.0.0.1", port}}).UserId(), guest);
}

TEST_F(Rooms, PlayersWhoAskAtOnceArePairedOff) {
    for (int i = 0; i < 10; ++i) Connect("user" + std::to_string(i));
    for (const auto& client : clients) client->JoinRandomOrCreateRoom(Quick());

    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(clients, &RelayClient::OtherPlayer); }));
    EXPECT_EQ(std::ranges::count_if(clients, &RelayClient::IsMasterClient), 5);
    EXPECT_EQ(Connect("late").PlayersInRooms(), 10);
}

TEST_F(Rooms, RoomsSpreadOverTheThreadsAndPastTheirPlacesNewOnesAreRefused) {
    Reopen({.threads = 2, .placesPerThread = 2, .connectionsPerAddress = 256});
    ASSERT_EQ(relay->Ports().size(), 2);
    EXPECT_NE(relay->Ports()[0], relay->Ports()[1]);
    Witness& ann = Seek("ann");
    Seek("bob");
    Witness& cy = Seek("cy");
    Witness& dan = Seek("dan");
    ASSERT_TRUE(RunUntil([&] { return cy.OtherPlayer(); }));
    EXPECT_THAT(cy.diary, ElementsAre("created", "joined", "dan in"));
    EXPECT_THAT(dan.diary, ElementsAre("joined"));
    EXPECT_EQ(dan.OtherPlayer()->userId, "cy");
    EXPECT_THAT(Seek("eve").diary, ElementsAre("refused RoomFull"));

    ann.Disconnect();
    Settle(ann);
    EXPECT_THAT(Seek("fay").diary, ElementsAre("joined"));
    EXPECT_EQ(relay->RoomOf("dan", dan.CurrentRoom()->name), relay->RoomOf("cy", cy.CurrentRoom()->name));
}

TEST_F(Rooms, ARandomJoinPassesOverRoomsThatDoNotSuit) {
    const std::pair<const char*, std::function<void(Witness&, RelaySettings&, RoomOptions&)>> cases[] = {
        {"version", [](auto&, auto& settings, auto&) { settings.appVersion += "b"; }},
        {"region", [](auto&, auto& settings, auto&) { settings.fixedRegion = "us"; }},
        {"lobby", [](auto&, auto&, auto& options) { options.lobby = Lobby::FriendsMatches; }},
        {"size", [](auto&, auto&, auto& options) { options.maxPlayers = 1; }},
        {"wants a friend",
         [](auto&, auto&, auto& options) {
             options.expectedUsers = {"bob", "cy"};
         }},
        {"hidden", [](auto& host, auto&, auto&) { host.SetRoomVisible(false); }},
        {"closed", [](auto& host, auto&, auto&) { host.SetRoomOpen(false); }},
        {"reserved", [](auto& host, auto&, auto&) { host.SetExpectedUsers({"cy"}); }},
        {"deserted", [](auto& host, auto&, auto&) { host.Disconnect(DisconnectCause::ServerTimeout); }},
        {"oneself", [](auto&, auto& settings, auto&) { settings.token = TokenOf(settings.userId = "ann"); }},
    };
    for (const auto& [name, differ] : cases) {
        RelaySettings ann = SettingsOf("ann");
        RelaySettings bob = SettingsOf("bob");
        ann.appVersion = bob.appVersion = name;
        RoomOptions options = Quick();
        Witness& host = Seek(ann, options);
        differ(host, bob, options);
        Settle(host);
        EXPECT_THAT(Seek(bob, options).diary, ElementsAre("created", "joined")) << name;
    }
}

TEST_F(Rooms, FriendsMeetByReservationAndAThirdCannotTakeThePlace) {
    Seek("ann", {.name = "invitation", .lobby = Lobby::FriendsMatches, .expectedUsers = {"ann", "bob"}});
    Witness& third = Connect("cy");
    third.JoinRoom("invitation");
    Settle(third);
    third.JoinRandomOrCreateRoom({.lobby = Lobby::FriendsMatches, .expectedUsers = {"ann", "bob"}});
    Settle(third);
    EXPECT_THAT(third.diary, ElementsAre("refused RoomFull", "refused InvalidRequest"));

    Witness& bob = Seek("bob", {.lobby = Lobby::FriendsMatches, .expectedUsers = {"bob", "ann"}});
    ASSERT_THAT(bob.diary, ElementsAre("joined"));
    EXPECT_EQ(bob.OtherPlayer()->nickname, "Nick of ann");
}

TEST_F(Rooms, ARoomInNoLobbyIsFoundByItsNameAlone) {
    Witness& ann = Connect("ann");
    Witness& bob = Connect("bob");
    bob.JoinRoom("ann-rematch");
    Settle(bob);
    ann.CreateRoom({.name = "ann-rematch"});
    Settle(ann);
    EXPECT_THAT(Seek("cy", {}).diary, ElementsAre("created", "joined"));
    bob.CreateRoom({.name = "ann-rematch"});
    Settle(bob);
    bob.JoinRoom("ann-rematch");
    Settle(bob);
    EXPECT_THAT(bob.diary, ElementsAre("refused RoomNotFound", "refused RoomExists", "joined"));
}

TEST_F(Rooms, ChangesReachEveryoneInOneOrderWithTheirSender) {
    Witness& ann = Seek("ann");
    const Properties roster = {{"IsStreaming", true}, {"gkLevel", 3}, {"map", std::int64_t{1} << 40}, {"Flag", "fr"}};
    ann.SetPlayerProperties(roster);
    Settle(ann);
    Witness& bob = Seek("bob");
    EXPECT_EQ(bob.OtherPlayer()->properties, roster);

    std::map<Witness*, std::vector<int>> seen;
    for (Witness* client : {&ann, &bob}) {
        client->onRoomPropertiesUpdate.Add(client, [&, client](const Properties& changes) {
            seen[client].push_back(changes.Get<int>("turn").value());
        });
        client->onPlayerPropertiesUpdate.Add(client, [&, client](const RoomPlayer&, const Properties& changes) {
            if (const auto turn = changes.Get<int>("turn")) seen[client].push_back(*turn);
        });
        client->onEvent.Add(client, [&, client](const RoomEvent& event) { seen[client].push_back(-event.sender); });
    }
    for (int turn = 0; turn < 20; ++turn) {
        turn % 2 ? ann.SetRoomProperties({{"turn", turn}}) : bob.SetPlayerProperties({{"turn", turn}});
    }
    bob.RaiseEvent(110);

    ASSERT_TRUE(RunUntil([&] { return seen[&ann].size() == 21 && seen[&bob].size() == 21; }));
    EXPECT_EQ(seen[&ann], seen[&bob]);
    EXPECT_THAT(seen[&ann], testing::Contains(-bob.LocalPlayer()->number));
    EXPECT_EQ(ann.CurrentRoom()->properties, bob.CurrentRoom()->properties);
}

TEST_F(Rooms, OnlyTheMasterChangesTheRoomAndEachPlayerHisOwnProperties) {
    const LogCapture log;
    Witness& ann = Seek("ann");
    Witness& bob = Seek("bob");
    const std::pair<const char*, std::function<bool(RelayClient&)>> changes[] = {
        {"hide", [](RelayClient& client) { return client.SetRoomVisible(false); }},
        {"close", [](RelayClient& client) { return client.SetRoomOpen(false); }},
        {"reserve", [](RelayClient& client) { return client.SetExpectedUsers({"bob"}); }},
        {"properties",
         [](RelayClient& client) {
             return client.SetRoomProperties({{"map", 9}});
         }},
    };
    const Room before = *ann.CurrentRoom();
    for (const auto& [name, change] : changes) {
        EXPECT_TRUE(change(bob)) << name;
        Settle(bob);
    }
    bob.SetPlayerProperties({{"gkLevel", 3}});
    ASSERT_TRUE(RunUntil([&] { return ann.OtherPlayer()->properties.Contains("gkLevel"); }));
    for (const Witness* client : {&ann, &bob}) {
        const Room& room = *client->CurrentRoom();
        EXPECT_EQ(std::tuple(room.visible, room.open, room.expectedUsers, room.properties),
                  std::tuple(before.visible, before.open, before.expectedUsers, before.properties));
    }
    EXPECT_TRUE(log.Has("NotMaster"));

    for (const auto& [name, change] : changes) change(ann);
    ASSERT_TRUE(RunUntil([&] { return bob.CurrentRoom()->properties.Contains("map"); }));
    const Room& changed = *bob.CurrentRoom();
    EXPECT_EQ(std::tuple(changed.visible, changed.open, changed.expectedUsers),
              std::tuple(false, false, std::vector<std::string>{"bob"}));
}

TEST_F(Rooms, PropertiesCannotGrowWithoutEnd) {
    const LogCapture log;
    Witness& ann = Seek("ann");
    EXPECT_FALSE(ann.SetPlayerProperties({{"huge", std::string(100'000, 'x')}}));
    EXPECT_TRUE(log.Has("over its limit"));
    for (const char* key : {"a", "b", "c"}) ann.SetPlayerProperties({{key, std::string(20'000, 'x')}});
    Settle(ann);

    EXPECT_TRUE(log.Has("refused"));
    EXPECT_EQ(Seek("bob").OtherPlayer()->properties.Entries().size(), 2u);
}

TEST_F(Rooms, ADroppedPlayerKeepsThePlaceAndOneWhoLeavesFreesIt) {
    Witness& ann = Seek("ann");
    Witness& bob = Seek("bob");
    ann.SetPlayerProperties({{"gkLevel", 3}});
    ann.Disconnect(DisconnectCause::ServerTimeout);
    ASSERT_TRUE(RunUntil([&] { return ann.CanRejoin() && bob.IsMasterClient(); }));
    Witness& third = Connect("cy");
    third.JoinRoom(bob.CurrentRoom()->name);
    bob.SetRoomOpen(false);
    Settle(third);
    Settle(bob);
    ASSERT_THAT(third.diary, ElementsAre(testing::StartsWith("refused")));

    ann.ReconnectAndRejoin();
    Settle(ann);
    EXPECT_EQ(ann.LocalPlayer()->properties.Get<int>("gkLevel"), 3);
    ann.Disconnect();
    bob.SetRoomOpen(true);
    Settle(ann);
    Settle(bob);
    EXPECT_FALSE(ann.CanRejoin());
    third.JoinRoom(bob.CurrentRoom()->name);

    ASSERT_TRUE(RunUntil([&] { return bob.diary.back() == "cy in"; }));
    EXPECT_THAT(bob.diary, ElementsAre("joined", "bob master", "ann out", "ann back", "ann out", "cy in"));
    EXPECT_THAT(ann.diary, testing::IsSupersetOf({"ServerTimeout", "rejoined", "left", "DisconnectByClientLogic"}));
}

TEST_F(Rooms, APlaceLapsesAfterItsTimeToLive) {
    server::RelayLimits soon = kRoomy;
    soon.leastPlaceSeconds = 1;
    Reopen(soon);
    Witness& ann = Seek("ann", {.playerTtlMilliseconds = 20});
    const std::string name = ann.CurrentRoom()->name;
    ann.Disconnect(DisconnectCause::ServerTimeout);
    Witness& bob = Connect("bob");
    ASSERT_TRUE(RunUntil([&] { return !bob.CreateRoom({.name = name}) && bob.InRoom(); }));

    Settle(ann);
    ann.ReconnectAndRejoin();
    Settle(ann);
    EXPECT_EQ(ann.diary.back(), "refused RoomNotFound");
}

TEST_F(Rooms, AClientLearnsThatTheRelayIsGoneAndMayBeDestroyedByItsListener) {
    Witness& ann = Seek("ann");
    auto doomed = std::make_unique<RelayClient>();
    doomed->Connect(SettingsOf("bob"));
    doomed->onRegionListReceived.Add(doomed.get(), [&](const auto&) { doomed.reset(); });
    ASSERT_TRUE(doomed->Wait(kLimit));
    doomed->Service();
    EXPECT_FALSE(doomed);

    relay.reset();
    ASSERT_TRUE(RunUntil([&] { return !ann.IsConnected(); }));
    EXPECT_EQ(ann.diary.back(), "DisconnectByServerLogic");
}

}  // namespace
}  // namespace vandoria::online
