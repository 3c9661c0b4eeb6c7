#include "SiegeRelay.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "SiegeCrowd.h"
#include "platform/lockstep/network/Codec.h"
#include "platform/online/relay/protocol/Messages.h"
#include "platform/online/relay/protocol/Seal.h"
#include "platform/online/relay/protocol/UdpHost.h"
#include "support/TestPlayer.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;
using namespace online;
using relay::Channel;
using relay::PeerId;
using Clock = std::chrono::steady_clock;

constexpr int kAddresses = 64;
constexpr int kChurningAddresses = 8;
constexpr int kFirstChurningAddress = 16;
constexpr int kForgedPerRound = 8;
constexpr std::size_t kForgedBytes = 1000;
constexpr std::size_t kMebibyte = 1 << 20;
constexpr auto kIdlePause = 200us;

std::string Address(int block, int host) {
    return fmt::format("127.0.{}.{}", block, host);
}

void PumpUntilStopped(const std::vector<std::unique_ptr<Crowd>>& crowds, const std::atomic<bool>& stop) {
    while (!stop) {
        bool heard = false;
        for (const auto& crowd : crowds) heard |= crowd->Pump();
        if (!heard) std::this_thread::sleep_for(kIdlePause);
    }
}

/// Makes rooms from a few addresses, and ends each connection under a cause that claims a timeout, so that the place
/// would wait.
void ChurnRooms(const std::string& origin, const std::atomic<bool>& stop, const Note& note) {
    const RelaySettings access = TestPlayer(origin, "room churner").RelayAccess();
    std::vector<std::unique_ptr<Crowd>> crowds;
    for (int i = 0; i < kChurningAddresses; ++i) {
        Crowd& crowd = *crowds.emplace_back(std::make_unique<Crowd>(Address(1, kFirstChurningAddress + i), access));
        crowd.onAnswer = [&note, &crowd](PeerId peer, int nth, RelayError error) {
            if (nth == 0) return crowd.Say(peer, relay::CreateRoom{{.playerTtlMilliseconds = 60'000}});
            note(fmt::format("churned room {}", NameOf(error)));
            crowd.Close(peer, DisconnectCause::ServerTimeout);
        };
        crowd.onEnded = [&stop, &crowd](PeerId, DisconnectCause) {
            if (!stop) crowd.Connect();
        };
        for (int j = 0; j < kPerAddress; ++j) crowd.Connect();
    }
    PumpUntilStopped(crowds, stop);
}

/// One player's token on every connection that 64 addresses may hold, each made again as soon as it ends.
void CrowdOneToken(const std::string& origin, const std::atomic<bool>& stop, const Note& note) {
    const RelaySettings access = TestPlayer(origin, "one token, many addresses").RelayAccess();
    std::vector<std::unique_ptr<Crowd>> crowds;
    for (int i = 1; i <= kAddresses; ++i) {
        Crowd& crowd = *crowds.emplace_back(std::make_unique<Crowd>(Address(2, i), access));
        crowd.onAnswer = [&note](PeerId, int nth, RelayError error) {
            if (nth == 0) note(fmt::format("one token greeted, {}", NameOf(error)));
        };
        crowd.onEnded = [&stop, &note, &crowd](PeerId, DisconnectCause cause) {
            note(fmt::format("one token sent away, {}", NameOf(cause)));
            if (!stop) crowd.Connect();
        };
        for (int j = 0; j < kPerAddress; ++j) crowd.Connect();
    }
    PumpUntilStopped(crowds, stop);
}

/// Frames under a key that no token gave, as fast as the connections of one address take them.
void ForgeFrames(const std::string& origin, const std::atomic<bool>& stop, const Note& note) {
    Crowd crowd(Address(1, 2), TestPlayer(origin, "forger").RelayAccess());
    std::set<PeerId> greeted;
    crowd.onAnswer = [&](PeerId peer, int nth, RelayError) {
        if (nth == 0) greeted.insert(peer);
    };
    crowd.onEnded = [&](PeerId peer, DisconnectCause cause) {
        if (greeted.erase(peer)) note(fmt::format("forger sent away, {}", NameOf(cause)));
        if (!stop) crowd.Connect();
    };
    for (int i = 0; i < kPerAddress; ++i) crowd.Connect();
    relay::Seal guessed("ticket/a guess", relay::FreshNonce(), relay::FreshNonce());
    const lockstep::Bytes junk(kForgedBytes, 7);
    std::size_t sent = 0;
    while (!stop) {
        crowd.Pump();
        for (const PeerId peer : greeted) {
            for (int i = 0; i < kForgedPerRound; ++i) crowd.SayForged(peer, guessed.Wrap(Channel::Match, junk));
            sent += kForgedPerRound * kForgedBytes;
        }
        crowd.Flush();
        for (; sent >= kMebibyte; sent -= kMebibyte) note("forged MiB sent");
        std::this_thread::sleep_for(kIdlePause);
    }
}

/// The ENet command that ends a connection, as if from the victim's address: ENet checks nothing else but the
/// connection's number and two bits of session, and a stranger tries them all.
void SpoofEnding(int raw, const sockaddr_in& victim, const sockaddr_in& relay, DisconnectCause cause) {
    struct [[gnu::packed]] Datagram {
        iphdr ip;
        udphdr udp;
        std::array<std::uint8_t, 10> command;
    };
    /// All that ENet numbers.
    constexpr int kPeers = 4096;
    constexpr int kSessions = 4;
    constexpr std::uint8_t kDisconnect = 4;
    for (int peer = 0; peer < kPeers; ++peer) {
        for (int session = 0; session < kSessions; ++session) {
            Datagram datagram{};
            datagram.ip.version = 4;
            datagram.ip.ihl = 5;
            datagram.ip.ttl = 64;
            datagram.ip.protocol = IPPROTO_UDP;
            datagram.ip.tot_len = htons(sizeof(Datagram));
            datagram.ip.saddr = victim.sin_addr.s_addr;
            datagram.ip.daddr = relay.sin_addr.s_addr;
            datagram.udp.source = victim.sin_port;
            datagram.udp.dest = relay.sin_port;
            datagram.udp.len = htons(sizeof(udphdr) + datagram.command.size());
            const auto header = static_cast<std::uint16_t>(peer | session << 12);
            datagram.command = {static_cast<std::uint8_t>(header >> 8),
                                static_cast<std::uint8_t>(header),
                                kDisconnect,
                                0xFF,
                                0,
                                0,
                                0,
                                0,
                                0,
                                static_cast<std::uint8_t>(cause)};
            sendto(raw, &datagram, sizeof(datagram), 0, reinterpret_cast<const sockaddr*>(&relay), sizeof(relay));
        }
    }
}

sockaddr_in SocketAddress(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

/// A player of its own in a room of his own, whom a stranger who knows his address parts from the relay with forged
/// ENet endings that name a departure on purpose; then the player rejoins.
void SpoofEndings(const std::string& origin, const std::atomic<bool>& stop, const Note& note) {
    const int raw = socket(AF_INET, SOCK_RAW, IPPROTO_RAW);
    if (raw < 0) return note("spoofer has no raw socket");
    const RelaySettings access = TestPlayer(origin, "spoofed victim").RelayAccess();
    const sockaddr_in relayAddress = SocketAddress(access.relay.host, access.relay.port);
    std::map<PeerId, std::vector<RelayError>> answers;
    std::map<PeerId, DisconnectCause> ended;
    std::unique_ptr<Crowd> crowd;
    const auto pumpUntil = [&](const std::function<bool()>& done, Clock::duration limit) {
        for (const auto end = Clock::now() + limit; !stop && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
            crowd->Pump();
            if (done()) return true;
        }
        return false;
    };
    const auto answered = [&](PeerId peer, std::size_t count) {
        return [&, peer, count] { return answers[peer].size() >= count; };
    };
    for (int round = 0; !stop; ++round) {
        answers.clear();
        ended.clear();
        // A socket of its own each round, so that the last round's connections, which the relay no longer hears, end
        // without a word.
        crowd = std::make_unique<Crowd>(Address(1, 3), access, 2);
        Crowd& victim = *crowd;
        victim.onAnswer = [&](PeerId peer, int, RelayError error) { answers[peer].push_back(error); };
        victim.onEnded = [&](PeerId peer, DisconnectCause cause) { ended[peer] = cause; };
        const sockaddr_in victimAddress = SocketAddress(Address(1, 3), victim.Port());
        const std::string room = fmt::format("the victim's room {}", round);
        const std::optional<PeerId> first = victim.Connect();
        if (!first || !pumpUntil(answered(*first, 1), 5s)) continue;
        victim.Say(*first, relay::CreateRoom{{.name = room, .playerTtlMilliseconds = 60'000}});
        if (!pumpUntil(answered(*first, 2), 5s)) continue;
        SpoofEnding(raw, victimAddress, relayAddress, DisconnectCause::DisconnectByClientLogic);
        pumpUntil([] { return false; }, 200ms);

        const std::optional<PeerId> second = victim.Connect();
        if (!second || !pumpUntil(answered(*second, 1), 5s)) continue;
        victim.Say(*second, relay::JoinRoom{room, true});
        if (!pumpUntil(answered(*second, 2), 5s)) continue;
        // Had the relay still held the first connection, the rejoin would have sent it away.
        pumpUntil([&] { return ended.contains(*first); }, 500ms);
        const bool dropped = !ended.contains(*first);
        note(fmt::format("spoofed victim {}, his rejoin {}", dropped ? "dropped" : "not dropped",
                         NameOf(answers[*second][1])));
        victim.Say(*second, relay::LeaveRoom{});
        pumpUntil(answered(*second, 3), 1s);
    }
    crowd.reset();
    close(raw);
}

}  // namespace

std::vector<RelayAttack> RelayAttacks(const std::string& origin) {
    return {
        [origin](const auto& stop, const auto& note) { ChurnRooms(origin, stop, note); },
        [origin](const auto& stop, const auto& note) { CrowdOneToken(origin, stop, note); },
        [origin](const auto& stop, const auto& note) { ForgeFrames(origin, stop, note); },
        [origin](const auto& stop, const auto& note) { SpoofEndings(origin, stop, note); },
    };
}

}  // namespace vandoria::bench
