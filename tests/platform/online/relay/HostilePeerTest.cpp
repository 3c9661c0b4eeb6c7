#include <fmt/core.h>

#include "platform/lockstep/network/Packets.h"
#include "platform/online/relay/RelayFixture.h"
#include "platform/online/relay/protocol/Seal.h"
#include "platform/online/relay/protocol/UdpHost.h"
#include "support/LogCapture.h"
#include "support/Mangle.h"

namespace vandoria::online {
namespace {

using namespace std::chrono_literals;
using lockstep::Encode;
using relay::Channel;
using relay::PeerEvent;
using relay::UdpAddress;
using relay::UdpHost;

const Properties kProperties = {{"playerID", 7}, {"gkLevel", "\xff"}, {"rematch", std::int64_t{-1}}, {"", true}};

/// A bare socket, which says whatever a test likes, sealed once it has greeted.
struct RawPeer {
    explicit RawPeer(std::optional<UdpAddress> listen = {}) : host({listen, 1, lockstep::kLargestMessage, 5s}) {}

    /// Tells whether it has a connection.
    bool Pump() {
        while (const auto event = host.Poll()) {
            if (event->kind != PeerEvent::Kind::Received) {
                connected = event->kind == PeerEvent::Kind::Connected;
                ended |= !connected;
                cause = event->cause;
            } else if (event->channel == Channel::Control) {
                if (auto notice = lockstep::Decode<relay::Notice>(event->packet)) heard.push_back(std::move(*notice));
            }
        }
        return connected;
    }

    /// The relay's nonce, once it has been heard.
    std::optional<std::vector<std::uint8_t>> Challenge() const {
        for (const relay::Notice& notice : heard) {
            if (const auto* challenge = std::get_if<relay::Challenge>(&notice)) return challenge->nonce;
        }
        return std::nullopt;
    }

    /// The answer to the nth request, the Hello's the first.
    std::optional<RelayError> Answer(std::size_t nth) const {
        for (const relay::Notice& notice : heard) {
            const auto* answer = std::get_if<relay::Answer>(&notice);
            if (answer && nth-- == 0) return answer->error;
        }
        return std::nullopt;
    }

    bool Heard(RelayError error) const {
        const auto isAnswer = [error](const relay::Notice& notice) {
            return std::holds_alternative<relay::Answer>(notice) && std::get<relay::Answer>(notice).error == error;
        };
        return std::ranges::any_of(heard, isAnswer);
    }

    /// Sends the Hello sealed with that token, and returns the frame.
    lockstep::Bytes Greet(const std::string& token, relay::Hello hello) {
        hello.nonce = relay::FreshNonce();
        seal.emplace(token, Challenge().value(), hello.nonce);
        host.Secure(0, seal->LinkKey());
        return Say(Encode<relay::Request>(hello));
    }

    lockstep::Bytes Say(const lockstep::Bytes& packet, Channel channel = Channel::Control) {
        const lockstep::Bytes frame = seal ? seal->Wrap(channel, packet) : packet;
        host.Send(0, channel, frame);
        return frame;
    }

    UdpHost host;
    bool connected = false;
    bool ended = false;
    DisconnectCause cause{};
    std::vector<relay::Notice> heard;
    std::optional<relay::Seal> seal;
};

class HostilePeer : public RelayFixture {
protected:
    /// At the relay's first thread, or at that port.
    void Ring(RawPeer& peer, int at = 0) {
        peer.host.Connect(*UdpAddress::Resolve("127.0.0.1", at ? at : port));
        ASSERT_TRUE(RunUntil([&] { return peer.Pump() && peer.Challenge(); }));
    }

    lockstep::Bytes Dial(RawPeer& peer, const std::string& user, int at = 0) {
        Ring(peer, at);
        return peer.Greet(TokenOf(user), {.userId = user, .ticket = "ticket", .appVersion = "1.0"});
    }

    /// A stranger in ann's room, once she has one.
    void Intrude(RawPeer& eve, Witness& ann) {
        Dial(eve, "eve");
        eve.Say(Encode<relay::Request>(relay::JoinOrCreateRoom{Quick()}));
        ASSERT_TRUE(RunUntil([&] { return eve.Pump() && ann.OtherPlayer(); }));
    }

    /// One of the messages, spoiled now and then. Most stay whole, so that the talk gets somewhere.
    template <class Message>
    lockstep::Bytes AnyOf(const std::vector<Message>& messages) {
        const lockstep::Bytes packet = Encode(messages[random.Integer(0, static_cast<int>(messages.size()))]);
        return random.Integer(0, 4) == 0 ? Mangle(packet, random) : packet;
    }

    lockstep::Random random{1};
    LogCapture log;
    int exceptionsBefore = ReportedExceptions();
};

TEST_F(HostilePeer, CannotSpeakForAnotherOrFloodARoom) {
    Witness& ann = Seek("ann");
    std::vector<int> senders;
    ann.onEvent.Add(&ann, [&](const RoomEvent& event) { senders.push_back(event.sender); });
    RawPeer eve;
    Dial(eve, "eve");
    eve.Say(Encode<relay::Request>(relay::JoinOrCreateRoom{Quick()}));
    eve.Say(Encode<relay::Request>(relay::PlayerChange{ann.LocalPlayer()->number, kProperties}));
    for (int i = 0; i < 5000; ++i) eve.Say(Encode<relay::Request>(RoomEvent{110, ann.LocalPlayer()->number}));

    ASSERT_TRUE(RunUntil([&] { return !eve.Pump() && ann.diary.back() == "eve out"; }));
    EXPECT_EQ(ann.LocalPlayer()->properties, Properties());
    EXPECT_THAT(senders, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(2)));
}

TEST_F(HostilePeer, AHelloProvesItsTokenWithoutShowingItAndServesOnce) {
    RawPeer ann;
    const lockstep::Bytes hello = Dial(ann, "ann");
    ASSERT_TRUE(RunUntil([&] { return ann.Pump() && ann.Heard(RelayError::None); }));
    EXPECT_EQ(std::ranges::search(hello, std::string_view("secret")).size(), 0u);

    RawPeer eve;
    Ring(eve);
    eve.host.Send(0, Channel::Control, hello);
    ASSERT_TRUE(RunUntil([&] { return !eve.Pump(); }));
    EXPECT_EQ(eve.cause, DisconnectCause::InvalidAuthentication);
}

TEST_F(HostilePeer, AHelloOfAnotherVersionOrOutsideAFrameEndsInAProtocolError) {
    const relay::Hello old = {.protocolVersion = 1, .userId = "ann", .ticket = "ticket"};
    const relay::Hello bare = {.userId = "ann", .ticket = "ticket", .nonce = std::vector<std::uint8_t>(32)};
    const std::pair<const char*, std::function<void(RawPeer&)>> greetings[] = {
        {"old", [&](RawPeer& peer) { peer.Greet(TokenOf("ann"), old); }},
        {"bare", [&](RawPeer& peer) { peer.Say(Encode<relay::Request>(bare)); }},
    };
    for (const auto& [name, greet] : greetings) {
        RawPeer peer;
        Ring(peer);
        greet(peer);
        ASSERT_TRUE(RunUntil([&] { return !peer.Pump(); })) << name;
        EXPECT_EQ(peer.cause, DisconnectCause::ProtocolError) << name;
    }
}

TEST_F(HostilePeer, FramesThatNoKeyMadeOrThatCameBeforeAreDroppedAndCounted) {
    Witness& ann = Seek("ann");
    std::vector<int> codes;
    ann.onEvent.Add(&ann, [&](const RoomEvent& event) { codes.push_back(event.code); });
    RawPeer bob;
    Intrude(bob, ann);

    const lockstep::Bytes first = bob.Say(Encode<relay::Request>(RoomEvent{1}));
    bob.host.Send(0, Channel::Control, first);
    lockstep::Bytes spoiled = bob.seal->Wrap(Channel::Control, Encode<relay::Request>(RoomEvent{2}));
    spoiled[10] ^= 1;
    bob.host.Send(0, Channel::Control, spoiled);
    relay::Seal guessed("ticket/a guess", bob.Challenge().value(), relay::FreshNonce());
    bob.host.Send(0, Channel::Control, guessed.Wrap(Channel::Control, Encode<relay::Request>(RoomEvent{3})));
    const lockstep::Bytes input =
        bob.Say(Encode(lockstep::RunnerPacket{lockstep::ReadyPacket{{1}, {2}}}), Channel::Match);
    bob.host.Send(0, Channel::Match, input);
    bob.Say(Encode<relay::Request>(RoomEvent{4}));

    ASSERT_TRUE(RunUntil([&] { return bob.Pump() && !codes.empty() && codes.back() == 4; }));
    EXPECT_THAT(codes, testing::ElementsAre(1, 4));
    EXPECT_EQ(relay->ForgedMessages(), 4u);
}

TEST_F(HostilePeer, FramesThatFailTheirSealAreChargedUntilTheConnectionIsSentAway) {
    constexpr std::size_t kEnough = 4 << 20;
    Witness& ann = Seek("ann");
    RawPeer eve;
    Intrude(eve, ann);
    relay::Seal guessed("ticket/a guess", eve.Challenge().value(), relay::FreshNonce());
    const lockstep::Bytes junk(1000, 7);
    std::size_t sent = 0;
    const lockstep::Bytes input =
        eve.Say(Encode(lockstep::RunnerPacket{lockstep::ReadyPacket{{1}, {2}}}), Channel::Match);
    const std::pair<Channel, std::function<lockstep::Bytes()>> forgeries[] = {
        {Channel::Match, [&] { return guessed.Wrap(Channel::Match, junk); }},
        {Channel::Control, [&] { return guessed.Wrap(Channel::Control, junk); }},
        {Channel::Match, [&] { return input; }},
    };
    ASSERT_TRUE(RunUntil([&] {
        for (int i = 0; i < 30; ++i) {
            const auto& [channel, forge] = forgeries[i % 3];
            eve.host.Send(0, channel, forge());
            sent += junk.size();
        }
        return !eve.Pump() || sent > kEnough;
    }));
    EXPECT_FALSE(eve.connected) << sent << " bytes sent";
    EXPECT_EQ(eve.cause, DisconnectCause::ProtocolError);
    ASSERT_TRUE(RunUntil([&] { return ann.diary.back() == "eve out"; }));
}

TEST_F(HostilePeer, AnEndingThatIsNotSealedKeepsThePlaceWhateverCauseItNames) {
    const std::pair<const char*, DisconnectCause> endings[] = {
        {"timeout", DisconnectCause::ServerTimeout},
        {"on purpose", DisconnectCause::DisconnectByClientLogic},
        {"by the relay", DisconnectCause::DisconnectByServerLogic},
        {"no cause at all", static_cast<DisconnectCause>(0)},
        {"unknown", static_cast<DisconnectCause>(200)},
    };
    for (const auto& [name, cause] : endings) {
        const std::string user = std::string("ann ") + name;
        RawPeer ann;
        Dial(ann, user);
        ann.Say(Encode<relay::Request>(relay::CreateRoom{{.name = user, .playerTtlMilliseconds = 60'000}}));
        ASSERT_TRUE(RunUntil([&] { return ann.Pump() && ann.Answer(1); })) << name;
        ann.host.Close(0, cause);
        ASSERT_TRUE(RunUntil([&] { return !ann.Pump(); })) << name;

        RawPeer back;
        Dial(back, user);
        back.Say(Encode<relay::Request>(relay::JoinRoom{user, true}));
        ASSERT_TRUE(RunUntil([&] { return back.Pump() && back.Answer(1); })) << name;
        EXPECT_EQ(back.Answer(1), RelayError::None) << name;
        EXPECT_TRUE(relay->RoomOf(user, user)) << name;
    }
}

TEST_F(HostilePeer, ARoomsMakerCannotGiveAJoinersPlaceAwayBeforeTheGameComesBack) {
    for (const int ttl : {0, 1, 500}) {
        Witness& ann = Connect("ann");
        ann.CreateRoom({.name = fmt::format("ann's {}", ttl), .playerTtlMilliseconds = ttl});
        Settle(ann);
        Witness& bob = Connect("bob");
        bob.JoinRoom(ann.CurrentRoom()->name);
        Settle(bob);
        bob.Disconnect(DisconnectCause::ServerTimeout);
        ASSERT_TRUE(RunUntil([&] { return !ann.OtherPlayer(); })) << ttl;
        std::ignore = RunUntil([] { return false; }, 2s);

        bob.ReconnectAndRejoin();
        Settle(bob);
        EXPECT_EQ(bob.diary.back(), "rejoined") << ttl;
        clients.clear();
    }
}

TEST_F(HostilePeer, OnlyASealedLeaveGivesUpThePlaceAtOnce) {
    const std::pair<const char*, std::function<void(Witness&)>> leavings[] = {
        {"disconnect", [](Witness& client) { client.Disconnect(); }},
        {"destroy",
         [this](Witness& client) { std::erase_if(clients, [&](auto& held) { return held.get() == &client; }); }},
    };
    for (const auto& [name, leave] : leavings) {
        const std::string room = std::string("den of ") + name;
        Witness& ann = Connect("ann");
        ASSERT_TRUE(ann.CreateRoom({.name = room, .playerTtlMilliseconds = 60'000}));
        Settle(ann);
        Witness& bob = Connect("bob");
        ASSERT_TRUE(bob.JoinRoom(room));
        Settle(bob);
        leave(ann);
        ASSERT_TRUE(RunUntil([&] { return bob.diary.back() == "ann out" && !relay->RoomOf("ann", room); })) << name;
        bob.Disconnect();
        Settle(bob);
    }
}

TEST_F(HostilePeer, AnEntryThatAnotherThreadTakesIsAnsweredThereAlone) {
    server::RelayLimits limits = kRoomy;
    limits.threads = 2;
    limits.placesPerThread = 2;
    Reopen(limits);
    Seek("cy");
    const RoomOptions den = {.name = "den", .playerTtlMilliseconds = 0};
    // Who asks for what on the first thread, which has no places left, and then where he is sent.
    const std::tuple<const char*, relay::Request, relay::Request> entries[] = {
        {"ann", relay::CreateRoom{den}, relay::CreateRoom{den}},
        {"bob", relay::JoinRoom{"den"}, relay::JoinRoom{"den", true}},
    };
    for (const auto& [user, asked, askedThere] : entries) {
        RawPeer first;
        Dial(first, user);
        first.Say(Encode(asked));
        // Answered in order, so the leave's answer comes after any that the entry would have had.
        first.Say(Encode<relay::Request>(relay::LeaveRoom{}));
        ASSERT_TRUE(RunUntil([&] { return first.Pump() && first.Answer(1); })) << user;
        EXPECT_EQ(first.Answer(1), RelayError::InvalidRequest) << user << ": no room was entered here";
        const auto moved = std::ranges::find_if(
            first.heard, [](const relay::Notice& notice) { return std::holds_alternative<relay::Moved>(notice); });
        ASSERT_NE(moved, first.heard.end()) << user;
        EXPECT_EQ(std::get<relay::Moved>(*moved).port, relay->Ports()[1]) << user;

        RawPeer there;
        Dial(there, user, relay->Ports()[1]);
        there.Say(Encode(askedThere));
        ASSERT_TRUE(RunUntil([&] { return there.Pump() && there.Answer(1); })) << user;
        EXPECT_EQ(there.Answer(1), RelayError::None) << user;
    }
    EXPECT_TRUE(relay->RoomOf("bob", "den"));
}

TEST_F(HostilePeer, APlayersNewestConnectionsSendHisOldestAwayWithHisPlaceKept) {
    Reopen({.connectionsPerAddress = 256, .connectionsPerPlayer = 2});
    std::array<RawPeer, 4> anns;
    for (RawPeer& ann : anns) {
        Dial(ann, "ann");
        ASSERT_TRUE(RunUntil([&] { return ann.Pump() && ann.Answer(0); }));
        if (&ann == &anns[0]) {
            ann.Say(Encode<relay::Request>(relay::CreateRoom{{.name = "den", .playerTtlMilliseconds = 60'000}}));
            ASSERT_TRUE(RunUntil([&] { return ann.Pump() && ann.Answer(1); }));
        }
    }
    ASSERT_TRUE(RunUntil([&] { return !anns[0].Pump() + !anns[1].Pump() == 2; }, 5s));
    EXPECT_EQ(anns[0].cause, DisconnectCause::DisconnectByServerLogic);
    EXPECT_TRUE(anns[2].Pump() && anns[3].Pump());
    EXPECT_TRUE(relay->RoomOf("ann", "den"));
}

TEST_F(HostilePeer, TheLimitsOfAnAddressAndOfAPlayerHoldOverEveryThread) {
    constexpr int kMost = 2;
    // Ann's connections from one address, the first ones to the first thread and the others to the second.
    const std::tuple<const char*, server::RelayLimits, std::vector<bool>> cases[] = {
        {"connections of an address",
         {.threads = 2, .connectionsPerAddress = kMost, .connectionsPerPlayer = 2 * kMost},
         {true, true, false, false}},
        {"connections of a player",
         {.threads = 2, .connectionsPerAddress = 256, .connectionsPerPlayer = kMost},
         {false, false, true, true}},
    };
    for (const auto& [name, limits, expected] : cases) {
        Reopen(limits);
        std::vector<std::unique_ptr<RawPeer>> anns;
        const auto held = [&] {
            std::vector<bool> connected;
            for (const auto& ann : anns) connected.push_back(ann->Pump() && ann->Answer(0) == RelayError::None);
            return connected;
        };
        for (std::size_t i = 0; i < expected.size(); ++i) {
            RawPeer& ann = *anns.emplace_back(std::make_unique<RawPeer>(UdpAddress::Resolve("127.0.0.2", 0)));
            ann.host.Connect(*UdpAddress::Resolve("127.0.0.1", relay->Ports()[i / kMost]));
            ASSERT_TRUE(RunUntil([&] {
                ann.Pump();
                if (ann.Challenge() && !ann.seal) ann.Greet(TokenOf("ann"), {.userId = "ann", .ticket = "ticket"});
                return ann.ended || ann.Answer(0);
            })) << name;
        }
        std::ignore = RunUntil([&] { return held() == expected; }, 5s);
        EXPECT_EQ(held(), expected) << name;
    }
}

TEST_F(HostilePeer, OnePlayerCannotFillTheRoomTable) {
    constexpr int kFew = 3;
    const auto leaveSealed = [](RawPeer& peer) { peer.Say(Encode<relay::Request>(relay::LeaveRoom{})); };
    const auto drop = [](RawPeer& peer) { peer.host.Close(0, DisconnectCause::ServerTimeout); };
    const std::tuple<const char*, server::RelayLimits, std::function<void(RawPeer&)>> churns[] = {
        {"rooms at once", {.connectionsPerAddress = 256, .roomsPerPlayer = kFew}, drop},
        {"rooms a minute", {.connectionsPerAddress = 256, .roomsPerPlayerPerMinute = kFew}, leaveSealed},
    };
    for (const auto& [name, limits, end] : churns) {
        Reopen(limits);
        std::vector<RelayError> answers;
        for (int i = 0; i <= kFew; ++i) {
            RawPeer ann;
            Dial(ann, "ann");
            ann.Say(Encode<relay::Request>(
                relay::CreateRoom{{.name = std::to_string(i), .playerTtlMilliseconds = 60'000}}));
            ASSERT_TRUE(RunUntil([&] { return ann.Pump() && ann.Answer(1); })) << name;
            answers.push_back(*ann.Answer(1));
            end(ann);
            ann.host.Close(0, DisconnectCause::DisconnectByClientLogic);
            ASSERT_TRUE(RunUntil([&] { return !ann.Pump(); })) << name;
        }
        EXPECT_THAT(answers, testing::ElementsAre(RelayError::None, RelayError::None, RelayError::None,
                                                  RelayError::TooManyRooms))
            << name;
        EXPECT_EQ(Seek("bob").State(), RelayState::Joined) << name;
        if (limits.roomsPerPlayer != kFew) continue;
        // At the most rooms at once, a player may still come back to one in which his place waits.
        RawPeer ann;
        Dial(ann, "ann");
        ann.Say(Encode<relay::Request>(relay::JoinRoom{.name = "0", .rejoin = true}));
        ASSERT_TRUE(RunUntil([&] { return ann.Pump() && ann.Answer(1); })) << name;
        EXPECT_EQ(*ann.Answer(1), RelayError::None) << name;
    }
}

TEST_F(HostilePeer, ThrowAwayAccountsOfOneAddressCannotFillTheRoomTable) {
    constexpr int kFew = 3;
    server::RelayLimits limits = kRoomy;
    limits.roomsPerAddress = kFew;
    Reopen(limits);
    std::vector<std::unique_ptr<RawPeer>> throwAways;
    const auto makeRoom = [&](int i) {
        RawPeer& peer = *throwAways.emplace_back(std::make_unique<RawPeer>(UdpAddress::Resolve("127.0.0.2", 0)));
        Dial(peer, fmt::format("throw-away {}", i));
        peer.Say(Encode<relay::Request>(relay::CreateRoom{{.playerTtlMilliseconds = 60'000}}));
        EXPECT_TRUE(RunUntil([&] { return peer.Pump() && peer.Answer(1); }));
        return peer.Answer(1).value_or(RelayError::None);
    };
    std::vector<RelayError> answers;
    for (int i = 0; i <= kFew; ++i) answers.push_back(makeRoom(i));
    EXPECT_THAT(answers,
                testing::ElementsAre(RelayError::None, RelayError::None, RelayError::None, RelayError::TooManyRooms));
    EXPECT_THAT(Seek("bob").diary, testing::ElementsAre("created", "joined")) << "another address";

    // A room stands while someone keeps a place in it, and once it is gone the address may make another.
    throwAways.front()->Say(Encode<relay::Request>(relay::LeaveRoom{}));
    ASSERT_TRUE(RunUntil([&] { return throwAways.front()->Pump() && throwAways.front()->Answer(2); }));
    EXPECT_EQ(makeRoom(kFew + 1), RelayError::None);
}

TEST_F(HostilePeer, AConnectionThatDoesNotGreetInTimeIsDropped) {
    Reopen({.secondsToGreet = 1});
    RawPeer idle;
    Ring(idle);
    ASSERT_TRUE(RunUntil([&] { return !idle.Pump(); }, 4s));
    EXPECT_EQ(idle.cause, DisconnectCause::ServerTimeout);
}

TEST_F(HostilePeer, OneAddressCannotTakeEveryPlace) {
    constexpr int kMost = 4;
    Reopen({.connectionsPerAddress = kMost});
    UdpHost many({UdpAddress::Resolve("127.0.0.2", 0), 3 * kMost, lockstep::kLargestMessage, 5s});
    for (int i = 0; i < 3 * kMost; ++i) many.Connect(*UdpAddress::Resolve("127.0.0.1", port));
    int connected = 0;
    const auto count = [&] {
        while (const auto event = many.Poll()) connected += event->kind == PeerEvent::Kind::Connected;
        return false;
    };
    EXPECT_FALSE(RunUntil(count, 2s));
    EXPECT_EQ(connected, kMost);
    EXPECT_EQ(Seek("ann").UserId(), "ann");
}

TEST_F(HostilePeer, MatchPacketsCountAgainstTheAllowance) {
    Witness& ann = Seek("ann");
    RawPeer eve;
    Intrude(eve, ann);
    const lockstep::Bytes junk(1000, 7);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (int i = 0; i < 20; ++i) eve.Say(junk, Channel::Match);
            return !eve.Pump();
        },
        20s));
    ASSERT_TRUE(RunUntil([&] { return ann.diary.back() == "eve out"; }));
}

TEST_F(HostilePeer, ARequestOverTheLimitIsRefusedInWords) {
    RawPeer eve;
    Dial(eve, "eve");
    eve.Say(lockstep::Bytes(relay::kLargestRequest + 1, 0));
    eve.Say(Encode<relay::Request>(relay::JoinOrCreateRoom{Quick()}));
    ASSERT_TRUE(RunUntil([&] { return eve.Pump() && eve.Heard(RelayError::RequestTooLarge); }, 10s));
    const auto isJoined = [](const relay::Notice& notice) { return std::holds_alternative<relay::Joined>(notice); };
    ASSERT_TRUE(RunUntil([&] { return eve.Pump() && std::ranges::any_of(eve.heard, isJoined); }));
}

TEST_F(HostilePeer, RandomRequestsLeaveTheRelayServing) {
    const RoomOptions den = {.name = "den", .maxPlayers = 4, .playerTtlMilliseconds = 30, .properties = kProperties};
    const std::vector<relay::Request> requests = {
        relay::JoinOrCreateRoom{Quick()},
        relay::CreateRoom{den},
        relay::JoinRoom{"den"},
        relay::JoinRoom{"den", true},
        relay::RoomChange{true, true, std::vector<std::string>{"eve0"}, kProperties},
        relay::PlayerChange{1, kProperties},
        RoomEvent{110, 1, kProperties},
    };
    const std::vector<lockstep::RunnerPacket> matchPackets = {
        lockstep::ReadyPacket{{1}, {2}},
        lockstep::InputPacket{0, 1, {{5, lockstep::kAsSent}}, lockstep::Checkpoint{30, 1}},
    };
    for (int round = 0; round < 100; ++round) {
        std::array<RawPeer, 3> peers;
        for (RawPeer& peer : peers) Dial(peer, "eve" + std::to_string(random.Integer(0, 3)));
        for (int i = 0; i < 60; ++i) {
            RawPeer& peer = peers[random.Integer(0, 3)];
            if (i > 20 && i % 2 == 0) peer.Say(AnyOf(matchPackets), Channel::Match);
            // Now and then a frame that no key made.
            if (i % 7 == 0) peer.host.Send(0, Channel::Control, Mangle(Encode<relay::Request>(requests[0]), random));
            peer.Say(AnyOf(requests));
            peer.Pump();
        }
        for (RawPeer& peer : peers) peer.host.AbortAll(static_cast<DisconnectCause>(random.Integer(13, 17)));
    }

    const RoomOptions friends = {.lobby = Lobby::FriendsMatches, .expectedUsers = {"ann", "bob"}};
    Seek("ann", friends);
    EXPECT_TRUE(Seek("bob", friends).OtherPlayer());
    EXPECT_EQ(ReportedExceptions(), exceptionsBefore) << log.Text();
}

TEST_F(HostilePeer, RandomNoticesLeaveTheClientSound) {
    constexpr int kLastWord = 123'456;
    const Room room = {.name = "den", .masterNumber = 1, .players = {{1, "ann"}, {2, "eve", "", kProperties}}};
    const std::vector<relay::Notice> notices = {
        relay::Answer{RelayError::RoomFull},
        relay::Welcome{"ann", "eu"},
        relay::Census{-1},
        relay::PlayerEntered{{1, "twin"}},
        relay::PlayerEntered{{3, "cy"}},
        relay::PlayerLeft{1, 9},
        relay::PlayerLeft{2, 3},
        relay::RoomChange{.properties = kProperties},
        relay::PlayerChange{2, kProperties},
        RoomEvent{110, 9, kProperties},
    };
    for (int round = 0; round < 100; ++round) {
        RawPeer impostor(UdpAddress::Resolve("127.0.0.1", 0));
        clients.clear();
        Witness& ann = *clients.emplace_back(std::make_unique<Witness>());
        ann.Connect({.relay = {"127.0.0.1", impostor.host.Port()}});
        ASSERT_TRUE(RunUntil([&] { return impostor.Pump(); }));
        impostor.Say(Encode<relay::Notice>(relay::Challenge{relay::FreshNonce()}));
        impostor.Say(Encode<relay::Notice>(relay::Welcome{"ann", "eu"}));
        ASSERT_TRUE(RunUntil([&] { return impostor.Pump() && ann.JoinRoom("den"); }));

        impostor.Say(AnyOf<relay::Notice>({relay::Joined{room, 1}}));
        for (int i = 0; i < 12; ++i) impostor.Say(AnyOf(notices));
        impostor.Say(Encode<relay::Notice>(relay::Census{kLastWord}));
        ASSERT_TRUE(RunUntil([&] {
            impostor.Pump();
            EXPECT_EQ(ann.InRoom(), ann.LocalPlayer() != nullptr);
            return !ann.IsConnected() || ann.PlayersInRooms() == kLastWord;
        }));
    }
    EXPECT_EQ(ReportedExceptions(), exceptionsBefore) << log.Text();
}

}  // namespace
}  // namespace vandoria::online
