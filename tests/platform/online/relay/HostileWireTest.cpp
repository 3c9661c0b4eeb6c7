#include <atomic>
#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/online/relay/RelayFixture.h"
#include "platform/online/relay/protocol/UdpHost.h"

namespace vandoria::online {
namespace {

using namespace std::chrono_literals;
using relay::Channel;
using relay::PeerEvent;
using relay::UdpAddress;
using relay::UdpHost;
using Bytes = std::vector<std::uint8_t>;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int BoundSocket() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in any = Loopback(0);
    bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof(any));
    return socket;
}

std::uint16_t PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// A stretch of loopback between a player and the far end, whose two sockets are the addresses that each end knows the
/// other by. What it injects is what a stranger who knows both addresses can send; it reads nothing that passes.
class Wire {
public:
    explicit Wire(std::uint16_t farPort)
        : nearSocket(BoundSocket()),
          farSocket(BoundSocket()),
          far(Loopback(farPort)),
          thread([this](auto stop) { Carry(stop); }) {}

    ~Wire() {
        thread.request_stop();
        thread.join();
        close(nearSocket);
        close(farSocket);
    }

    /// Where the player is to connect.
    std::uint16_t Port() const { return PortOf(nearSocket); }

    /// As if from the player's address and port.
    void ToFar(const Bytes& datagram) const {
        sendto(farSocket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&far), sizeof(far));
    }

    /// As if from the far end's address and port.
    void ToPlayer(const Bytes& datagram) const {
        const std::scoped_lock lock(mutex);
        sendto(nearSocket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&player),
               sizeof(player));
    }

    /// What the player has sent so far, for a replay.
    std::vector<Bytes> Sent() const {
        const std::scoped_lock lock(mutex);
        return sent;
    }

private:
    void Carry(const std::stop_token& stop) {
        std::array<pollfd, 2> sockets{pollfd{nearSocket, POLLIN, 0}, pollfd{farSocket, POLLIN, 0}};
        Bytes buffer(65536);
        while (!stop.stop_requested()) {
            if (poll(sockets.data(), sockets.size(), 5) <= 0) continue;
            if (sockets[0].revents & POLLIN) FromPlayer(buffer);
            if (sockets[1].revents & POLLIN) {
                const ssize_t length = recv(farSocket, buffer.data(), buffer.size(), 0);
                if (length > 0) ToPlayer(Bytes(buffer.begin(), buffer.begin() + length));
            }
        }
    }

    void FromPlayer(Bytes& buffer) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t length =
            recvfrom(nearSocket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (length <= 0) return;
        const Bytes datagram(buffer.begin(), buffer.begin() + length);
        {
            const std::scoped_lock lock(mutex);
            player = from;
            sent.push_back(datagram);
        }
        ToFar(datagram);
    }

    int nearSocket;
    int farSocket;
    sockaddr_in far;
    mutable std::mutex mutex;
    sockaddr_in player{};
    std::vector<Bytes> sent;
    std::jthread thread;
};

/// ENet's own commands, as a stranger makes them: he knows no connection's number, and tries every one.
std::vector<Bytes> EveryConnection(const Bytes& command) {
    std::vector<Bytes> datagrams;
    for (int peer = 0; peer < 4096; ++peer) {
        for (int session = 0; session < 4; ++session) {
            const auto header = static_cast<std::uint16_t>(peer | session << 12);
            Bytes datagram{static_cast<std::uint8_t>(header >> 8), static_cast<std::uint8_t>(header)};
            datagram.insert(datagram.end(), command.begin(), command.end());
            datagrams.push_back(std::move(datagram));
        }
    }
    return datagrams;
}

/// An unsequenced packet of one byte, of a group far ahead: ENet then drops every later one as too old.
const Bytes kUnsequencedFarAhead = {9 | 0x40, 1, 0, 0, 0x80, 0x00, 0, 1, 7};
/// An ending that names the relay's logic as its cause.
const Bytes kEndingOnPurpose = {4, 0xFF, 0, 0, 0, 0, 0, 7};

/// A listener and a player who connects to it over a wire.
class HostileWire : public testing::Test {
protected:
    HostileWire() { player.Connect(*UdpAddress::Resolve("127.0.0.1", wire.Port())); }

    /// Polls both ends until `done`, or for `limit`.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            Drain(listener, heardByListener);
            Drain(player, heardByPlayer);
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    void Drain(UdpHost& host, std::vector<PeerEvent>& heard) {
        while (auto event = host.Poll()) heard.push_back(std::move(*event));
    }

    static std::size_t Count(const std::vector<PeerEvent>& heard, PeerEvent::Kind kind) {
        return std::ranges::count(heard, kind, &PeerEvent::kind);
    }

    /// Both ends, each with the key that a greeting would have given them.
    void ConnectAndSecure() {
        ASSERT_TRUE(PumpUntil([&] { return Count(heardByListener, PeerEvent::Kind::Connected) == 1; }));
        const std::array<std::uint8_t, 32> key{1, 2, 3};
        listener.Secure(heardByListener.front().peer, key);
        player.Secure(0, key);
    }

    /// Unsequenced, as a match's packets go; tells how many the listener heard.
    std::size_t MatchPacketsThrough(int count) {
        const std::size_t before = Count(heardByListener, PeerEvent::Kind::Received);
        for (int i = 0; i < count; ++i) player.Send(0, Channel::Match, Bytes{static_cast<std::uint8_t>(i)});
        player.Flush();
        (void)PumpUntil([] { return false; }, 300ms);
        return Count(heardByListener, PeerEvent::Kind::Received) - before;
    }

    UdpHost listener{
        {.listen = UdpAddress::Resolve("127.0.0.1", 0), .maxPeers = 4, .largestPacket = 4096, .timeout = 5s}};
    Wire wire{static_cast<std::uint16_t>(listener.Port())};
    UdpHost player{{.maxPeers = 1, .largestPacket = 4096, .timeout = 5s}};
    std::vector<PeerEvent> heardByListener;
    std::vector<PeerEvent> heardByPlayer;
};

TEST_F(HostileWire, ForgedCommandsMoveNothingAtEitherEnd) {
    ConnectAndSecure();
    ASSERT_EQ(MatchPacketsThrough(5), 5u);
    for (const Bytes& datagram : EveryConnection(kUnsequencedFarAhead)) wire.ToFar(datagram);
    for (const Bytes& datagram : EveryConnection(kEndingOnPurpose)) wire.ToPlayer(datagram);

    // Until both ends have read the lot.
    (void)PumpUntil([] { return false; }, 1s);
    EXPECT_EQ(MatchPacketsThrough(5), 5u);
    EXPECT_EQ(Count(heardByPlayer, PeerEvent::Kind::Disconnected), 0u);
    EXPECT_EQ(Count(heardByListener, PeerEvent::Kind::Disconnected), 0u);
    EXPECT_EQ(Count(heardByListener, PeerEvent::Kind::Received), 10u);
}

TEST_F(HostileWire, ARecordedDatagramServesOnce) {
    ConnectAndSecure();
    ASSERT_EQ(MatchPacketsThrough(20), 20u);
    for (const Bytes& datagram : wire.Sent()) wire.ToFar(datagram);
    (void)PumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(Count(heardByListener, PeerEvent::Kind::Received), 20u);
    EXPECT_GE(listener.RefusedDatagrams(), wire.Sent().size() / 2);
}

/// ENet's connect, as one that never hears the answer sends it: from an address made up, or one that never reads.
Bytes ConnectNumbered(std::uint32_t connectId) {
    Bytes datagram{0x0F, 0xFF, 2 | 0x80, 0xFF, 0, 1, 0, 0, 0xFF, 0xFF};
    for (const std::uint32_t field : {1400u, 65536u, 2u, 0u, 0u, 5000u, 2u, 2u, connectId, 0u}) {
        for (int shift = 24; shift >= 0; shift -= 8) datagram.push_back(static_cast<std::uint8_t>(field >> shift));
    }
    return datagram;
}

TEST_F(HostileWire, ConnectsThatNeverHearTheAnswerTakeNoPlace) {
    const int deaf = BoundSocket();
    const sockaddr_in to = Loopback(static_cast<std::uint16_t>(listener.Port()));
    for (std::uint32_t i = 1; i <= 64; ++i) {
        const Bytes datagram = ConnectNumbered(i);
        sendto(deaf, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    }
    EXPECT_TRUE(PumpUntil([&] { return Count(heardByPlayer, PeerEvent::Kind::Connected) == 1; }));
    close(deaf);
}

/// A real relay, and a game that reaches it over a wire.
class ForgedEnding : public RelayFixture {
protected:
    Wire wire{static_cast<std::uint16_t>(port)};
};

TEST_F(ForgedEnding, LeavesTheGameInItsRoom) {
    RelaySettings settings = SettingsOf("ann");
    settings.relay.port = wire.Port();
    Witness& ann = Seek(settings, Quick());
    ASSERT_TRUE(ann.InRoom());
    for (const Bytes& datagram : EveryConnection(kEndingOnPurpose)) wire.ToPlayer(datagram);

    EXPECT_FALSE(RunUntil([&] { return !ann.IsConnected(); }, 2s));
    EXPECT_TRUE(ann.InRoom());
}

}  // namespace
}  // namespace vandoria::online
