#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/online/relay/protocol/Rooms.h"

struct _ENetHost;

namespace vandoria::online::relay {

class LinkGuard;

enum class Channel : std::uint8_t {
    /// Reliable and in order: requests and notices.
    Control,
    /// Neither: the packets of a running match.
    Match,
};

/// Names a connection of one host. It is used again once that connection has ended.
using PeerId = std::size_t;

struct PeerEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind kind{};
    PeerId peer = 0;
    Channel channel{};
    std::vector<std::uint8_t> packet{};
    /// The one that the other end gave; `ServerTimeout` when it fell silent.
    DisconnectCause cause{};
};

/// An IPv4 address and a port.
struct UdpAddress {
    std::uint32_t host = 0;
    std::uint16_t port = 0;

    /// It may block, unless `host` is in digits.
    static std::optional<UdpAddress> Resolve(const std::string& host, int port);
};

/// A socket and its connections; the only user of ENet. For one thread at a time. Every datagram proves that it comes
/// from the other end of its connection before ENet reads it (LinkGuard).
class UdpHost {
public:
    struct Options {
        /// Without an address it only makes connections.
        std::optional<UdpAddress> listen{};
        std::size_t maxPeers = 1;
        /// Of those it receives.
        std::size_t largestPacket = 0;
        /// A connection that is silent for about this long has ended.
        std::chrono::milliseconds timeout{};
        /// Of those from one IP address, in any state; further requests to connect from there go unanswered. 0 for
        /// no limit.
        std::size_t maxPeersPerAddress = 0;
    };

    /// Throws std::runtime_error when the socket cannot be had.
    explicit UdpHost(const Options& options);
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;
    ~UdpHost();

    int Port() const;
    /// Where that connection's datagrams come from.
    UdpAddress AddressOf(PeerId peer) const;
    std::chrono::milliseconds RoundTrip(PeerId peer) const;

    PeerId Connect(UdpAddress address);
    /// From now on the connection's datagrams bear this key, which both ends took from the sealed greeting.
    void Secure(PeerId peer, std::span<const std::uint8_t> key);
    /// Queues a packet, which leaves with the next Poll or Flush.
    void Send(PeerId peer, Channel channel, std::span<const std::uint8_t> packet);
    void Flush();
    std::optional<PeerEvent> Poll(std::chrono::milliseconds wait = {});

    /// Delivers what was sent, then parts. A `Disconnected` event follows.
    void Close(PeerId peer, DisconnectCause cause);
    /// Parts from everyone with one packet that may be lost. No event follows.
    void AbortAll(DisconnectCause cause);
    /// Delivers what was sent and parts from everyone, waiting for them at most `grace`, then aborts whoever is left.
    /// No event follows.
    void CloseAll(DisconnectCause cause, std::chrono::milliseconds grace);

    /// Datagrams dropped unread: unproven, replayed, or announcing more than a packet may be.
    std::uint64_t RefusedDatagrams() const;

private:
    void SetTimeout(PeerId peer);

    _ENetHost* host;
    std::unique_ptr<LinkGuard> guard;
    std::chrono::milliseconds timeout;
    std::chrono::steady_clock::time_point nextSweep{};
};

}  // namespace vandoria::online::relay
