#include "platform/lockstep/network/Packets.h"
#include "platform/online/relay/RelayFixture.h"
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

/// A bare socket, which says whatever a test likes.
struct RawPeer {
    explicit RawPeer(std::optional<UdpAddress> listen = {}) : host({listen, 1, lockstep::kLargestMessage, 5s}) {}

    /// Tells whether it has a connection.
    bool Pump() {
        while (const auto event = host.Poll()) {
            if (event->kind != PeerEvent::Kind::Received) connected = event->kind == PeerEvent::Kind::Connected;
        }
        return connected;
    }

    void Say(const lockstep::Bytes& packet, Channel channel = Channel::Control) { host.Send(0, channel, packet); }

    UdpHost host;
    bool connected = false;
};

class HostilePeer : public RelayFixture {
protected:
    void Dial(RawPeer& peer, const std::string& user) {
        peer.host.Connect(*UdpAddress::Resolve("127.0.0.1", port));
        ASSERT_TRUE(RunUntil([&] { return peer.Pump(); }));
        peer.Say(Encode<relay::Request>(relay::Hello{.token = "token:" + user, .userId = user, .appVersion = "1.0"}));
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
