#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

struct _ENetHost;

/// What a datagram must prove before ENet reads it, on one host.
///
/// A connection begins with a cookie: a connector first asks the listener for one, and the listener answers with a
/// keyed hash of the asker's address, port and minute, which it keeps nowhere. ENet's connect brings it back, so a
/// connect from an address that never received one costs the listener a hash and makes nothing. From then on every
/// datagram carries a number and a tag, keyed first from the cookie and, once both ends hold it, from the key of the
/// sealed greeting, each direction its own. A datagram whose tag fails, or whose number came before, is dropped unread,
/// as is one that announces more fragments than its length can need.
namespace vandoria::online::relay {

class LinkGuard {
public:
    static constexpr std::size_t kKeyBytes = 32;
    /// Of every datagram, beyond what ENet makes; a connect adds its cookie.
    static constexpr std::size_t kOverhead = 4 + 8;
    static constexpr std::size_t kCookieBytes = 16;

    /// A listener hands out cookies and wants them back; a connector fetches them. The host must end before the guard.
    LinkGuard(_ENetHost& host, bool listens);
    LinkGuard(const LinkGuard&) = delete;
    LinkGuard& operator=(const LinkGuard&) = delete;
    ~LinkGuard();

    /// For a connection just asked of ENet: its connect waits for the listener's cookie.
    void Expect(std::uint32_t connectId, std::uint32_t host, std::uint16_t port);
    /// From now on the connection's datagrams bear the greeting's key. The listener still takes the cookie's for a
    /// moment, until the connector has heard that the greeting was accepted.
    void Secure(std::uint32_t connectId, std::span<const std::uint8_t> key);
    /// Forgets connections that ENet no longer holds. Cheap enough for once a second.
    void Sweep();

    /// Datagrams dropped since the host began, as unproven, replayed or unsound.
    std::uint64_t Refused() const { return refused; }

    /// Whether each fragment that the datagram's commands begin announces a packet no larger than `largestPacket`, in
    /// no more fragments than its length can need. ENet takes a bitmap for a fragmented packet by that count alone.
    static bool AreFragmentsSound(std::span<const std::uint8_t> datagram, std::size_t headerSize,
                                  std::size_t largestPacket);

private:
    using Clock = std::chrono::steady_clock;
    using Key = std::array<std::uint8_t, 16>;
    using Cookie = std::array<std::uint8_t, kCookieBytes>;
    struct Keys;
    struct Link;
    /// ENet's callbacks, which know the host only.
    friend struct Callbacks;

    bool Admit();
    bool AdmitConnect(std::span<std::uint8_t> datagram, std::size_t headerSize);
    bool AdmitFromPeer(std::span<std::uint8_t> datagram, std::size_t headerSize, std::uint16_t peerId);
    void Answer(std::span<const std::uint8_t> datagram);
    void TakeCookie(std::span<const std::uint8_t> datagram);
    std::uint32_t Wrap();
    void Finish(Link& link, std::vector<std::uint8_t> datagram) const;
    Cookie CookieFor(std::uint32_t host, std::uint16_t port, std::int64_t minute) const;
    Link* LinkOf(std::uint32_t connectId);
    Link* Open(std::uint32_t connectId, std::uint32_t host, std::uint16_t port, const Cookie& cookie);
    void Send(std::uint32_t host, std::uint16_t port, std::span<const std::uint8_t> datagram) const;

    _ENetHost& host;
    bool listens;
    std::array<std::uint8_t, kKeyBytes> secret{};
    std::map<std::uint32_t, Link> links;
    std::map<std::uint32_t, int> linksByAddress;
    /// Where a datagram that leaves is finished; it leaves before the next is made.
    std::vector<std::uint8_t> tail;
    std::uint64_t refused = 0;
};

}  // namespace vandoria::online::relay
