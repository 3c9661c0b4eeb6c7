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
        return Say(Encode<relay::Request>(hello));
    }

    lockstep::Bytes Say(const lockstep::Bytes& packet, Channel channel = Channel::Control) {
        const lockstep::Bytes frame = seal ? seal->Wrap(channel, packet) : packet;
        host.Send(0, channel, frame);
        return frame;
    }

    UdpHost host;
    bool connected = false;
    DisconnectCause cause{};
    std::vector<relay::Notice> heard;
    std::optional<relay::Seal> seal;
};

class HostilePeer : public RelayFixture {
protected:
    void Ring(RawPeer& peer) {
        peer.host.Connect(*UdpAddress::Resolve("127.0.0.1", port));
        ASSERT_TRUE(RunUntil([&] { return peer.Pump() && peer.Challenge(); }));
    }

    lockstep::Bytes Dial(RawPeer& peer, const std::string& user) {
        Ring(peer);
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
