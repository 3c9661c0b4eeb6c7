/*
 * Puts strangers and crowds on the relay, then checks that it turns them away or that two ordinary
 * players can still meet. The crowds are bare UDP hosts that connect without presenting a token,
 * bound to loopback addresses of their own. They have to stay alive until the players have met, or
 * their places would be free again. Waiting is in real time, so the loops carry deadlines.
 */
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "platform/lockstep/network/Codec.h"
#include "platform/online/relay/protocol/UdpHost.h"
#include "server/ServerTest.h"
#include "support/RelayVisitor.h"

namespace vandoria::server {
namespace {

using relay::PeerEvent;
using relay::UdpAddress;
using relay::UdpHost;

/// Strangers on the services' own relay, as they stand by default.
class HostileRelay : public ServerTest {
protected:
    RelaySettings Access(TestPlayer& player) { return player.RelayAccess(); }

    /// The cause of the end, or nothing while it stays connected.
    static std::optional<DisconnectCause> Outcome(RelaySettings settings) {
        RelayClient client;
        std::optional<DisconnectCause> ended;
        client.onDisconnected.Add(&client, [&](DisconnectCause cause) { ended = cause; });
        client.Connect(std::move(settings));
        // Ends when a cause arrives or when the client is let in, which leaves the result empty.
        // After 10 s without either the answer is Unreachable, so a silent relay cannot hang the
        // test.
        for (const auto end = std::chrono::steady_clock::now() + 10s;
             !ended && client.State() != RelayState::ConnectedToMaster;) {
            if (std::chrono::steady_clock::now() > end) return DisconnectCause::Unreachable;
            client.Wait(100ms);
            client.Service();
        }
        return ended;
    }

    /// Two players who look for a match find each other.
    void ExpectTwoPlayersToMeet() {
        RelayVisitor cy(services->Origin(), "cy's phone");
        RelayVisitor dee(services->Origin(), "dee's phone");
        // The first settles before the second asks, so that there is a room to find.
        for (RelayVisitor* player : {&cy, &dee}) {
            player->JoinRandomOrCreateRoom({.lobby = Lobby::RandomMatches});
            player->Settle();
        }
        // Fatal, because the next line dereferences the result.
        ASSERT_TRUE(dee.OtherPlayer());
        EXPECT_EQ(dee.OtherPlayer()->userId, cy.account.Id());
    }
};

TEST_F(HostileRelay, LetsInOnlyThePlayersThatItsServicesVouchFor) {
    const RelaySettings anns = Access(ann);
    EXPECT_EQ(Outcome(anns), std::nullopt);
    // One thing is wrong with each: no token, a good token under another player's id, a token one
    // character too long. The settings they borrow from have just been let in, so the refusal
    // comes from that change.
    const std::pair<const char*, RelaySettings> strangers[] = {
        {"guest", {.relay = anns.relay}},
        {"impostor", {.relay = anns.relay, .token = anns.token, .userId = bob.Id()}},
        {"forger", {.relay = anns.relay, .token = anns.token + "0", .userId = ann.Id()}},
    };
    for (const auto& [name, settings] : strangers) {
        EXPECT_EQ(Outcome(settings), DisconnectCause::InvalidAuthentication) << name;
    }
}

TEST_F(HostileRelay, ACrowdFromOneAddressLeavesPlacesForThePlayers) {
    // As many as the relay has places.
    constexpr int kCrowd = 1024;
    const RelaySettings anns = Access(ann);
    UdpHost crowd({UdpAddress::Resolve("127.0.0.2", 0), kCrowd, lockstep::kLargestMessage, 5s});
    for (int i = 0; i < kCrowd; ++i) crowd.Connect(*UdpAddress::Resolve(anns.relay.host, anns.relay.port));
    int connected = 0;
    // Runs the full 2 s even once the limit is reached, so that a connection beyond it would be
    // counted too.
    for (const auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;) {
        while (const auto event = crowd.Poll(10ms)) connected += event->kind == PeerEvent::Kind::Connected;
    }
    EXPECT_EQ(connected, ServiceOptions().relay.connectionsPerAddress);

    ExpectTwoPlayersToMeet();
}

TEST_F(HostileRelay, ACrowdFromManyAddressesLeavesPlacesForThePlayers) {
    constexpr int kAddresses = 64;
    const int perAddress = ServiceOptions().relay.connectionsPerAddress;
    const RelaySettings anns = Access(ann);
    const auto relay = *UdpAddress::Resolve(anns.relay.host, anns.relay.port);
    std::vector<std::unique_ptr<UdpHost>> crowd;
    for (int i = 1; i <= kAddresses; ++i) {
        const auto address = UdpAddress::Resolve(fmt::format("127.0.2.{}", i), 0);
        crowd.push_back(std::make_unique<UdpHost>(
            UdpHost::Options{address, static_cast<std::size_t>(perAddress), lockstep::kLargestMessage, 5s}));
        // Each address stays within its own limit, so that limit alone turns none of them away.
        for (int j = 0; j < perAddress; ++j) crowd.back()->Connect(relay);
    }
    // Each comes back as soon as the relay drops it.
    std::atomic<int> connected = 0;
    // From here this thread alone touches the crowd, and keeps it pressing while the players look
    // for each other. Declared after what it uses, it is destroyed first: a jthread then requests
    // the stop and joins.
    const std::jthread keeper([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            for (const auto& host : crowd) {
                while (const auto event = host->Poll()) {
                    if (event->kind == PeerEvent::Kind::Connected) ++connected;
                    if (event->kind == PeerEvent::Kind::Disconnected) host->Connect(relay);
                }
            }
            std::this_thread::sleep_for(1ms);
        }
    });
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         connected < kAddresses * perAddress && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    // Reconnections count as well, so the number can pass 64 times the limit.
    EXPECT_GE(connected, kAddresses * perAddress);

    ExpectTwoPlayersToMeet();
}

}  // namespace
}  // namespace vandoria::server
