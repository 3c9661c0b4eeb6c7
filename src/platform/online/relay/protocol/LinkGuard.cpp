#include "platform/online/relay/protocol/LinkGuard.h"

#include <cstddef>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <enet/enet.h>
#include <sodium.h>

namespace vandoria::online::relay {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kStampBytes = 4;
constexpr std::size_t kTagBytes = crypto_shorthash_BYTES;
static_assert(LinkGuard::kOverhead == kStampBytes + kTagBytes);
/// Two bytes that no datagram of ENet's begins with here: a peer that is numbered as none, with compression, which
/// neither end uses. What follows says which.
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kAskForCookie = 1;
constexpr std::uint8_t kGiveCookie = 2;
constexpr std::size_t kCookieDatagramBytes = 3 + LinkGuard::kCookieBytes;
constexpr std::uint32_t kSessionEpoch = 1u << 31;
/// How long the listener still takes the cookie's key once the greeting's is set, for datagrams already on their way.
constexpr auto kCookieKeyGrace = 2s;
/// Connections are forgotten no sooner, so that a connect that ENet is still taking in keeps its link.
constexpr auto kLeastLinkAge = 2s;
/// The smallest fragment that a sound sender makes: ENet fills each to its connection's MTU, which is never below its
/// least.
constexpr std::size_t kLeastFragment =
    ENET_PROTOCOL_MINIMUM_MTU - sizeof(ENetProtocolHeader) - LinkGuard::kOverhead - sizeof(ENetProtocolSendFragment);

constexpr std::string_view kFromListener = "vandoria link, from the listener";
constexpr std::string_view kFromConnector = "vandoria link, from the connector";

/// The stamp's place, at the end of the header, which says whether it holds the time it was sent.
std::size_t HeaderSizeOf(std::uint16_t peerField) {
    const std::size_t base = (peerField & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader)
                                                                               : offsetof(ENetProtocolHeader, sentTime);
    return base + kStampBytes;
}

std::uint16_t PeerFieldOf(const std::uint8_t* datagram) {
    return static_cast<std::uint16_t>(datagram[0] << 8 | datagram[1]);
}

std::uint32_t Load32(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

void Store32(std::uint8_t* bytes, std::uint32_t value) {
    std::memcpy(bytes, &value, sizeof(value));
}

/// How many bytes of packet follow a command, by its number.
std::size_t DataLengthOf(std::uint8_t number, const ENetProtocol& command) {
    switch (number) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            return ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
        default: return 0;
    }
}

LinkGuard* GuardOf(const ENetHost& host) {
    return static_cast<LinkGuard*>(host.compressor.context);
}

/// ENet takes a bitmap for each fragmented packet by the count that its first fragment announces.
bool IsSoundFragment(const ENetProtocolSendFragment& fragment, std::size_t largestPacket) {
    const std::size_t total = ENET_NET_TO_HOST_32(fragment.totalLength);
    const std::size_t count = ENET_NET_TO_HOST_32(fragment.fragmentCount);
    return total <= largestPacket && count <= (total + kLeastFragment - 1) / kLeastFragment;
}

}  // namespace

/// Walks the commands as ENet does, and stops where it would.
bool LinkGuard::AreFragmentsSound(std::span<const std::uint8_t> datagram, std::size_t headerSize,
                                  std::size_t largestPacket) {
    for (std::size_t at = headerSize; at + sizeof(ENetProtocolCommandHeader) <= datagram.size();) {
        const std::uint8_t number = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t size = number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(number) : 0;
        if (size == 0 || at + size > datagram.size()) break;
        ENetProtocol command{};
        std::memcpy(&command, datagram.data() + at, size);
        const bool fragment =
            number == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
        if (fragment && !IsSoundFragment(command.sendFragment, largestPacket)) return false;
        at += size + DataLengthOf(number, command);
    }
    return true;
}

/// The keys of one direction each, and what each has numbered.
struct LinkGuard::Keys {
    Key send{};
    Key receive{};
    std::uint32_t sent = 0;
    /// The highest number received, and which of the 64 below it were, bit i for `highest - i`.
    std::uint32_t highest = 0;
    std::uint64_t seen = 0;

    Keys(std::span<const std::uint8_t> material, bool ofListener) {
        const auto derive = [&](Key& key, std::string_view label) {
            crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(label.data()),
                               label.size(), material.data(), material.size());
        };
        derive(send, ofListener ? kFromListener : kFromConnector);
        derive(receive, ofListener ? kFromConnector : kFromListener);
    }

    bool Fresh(std::uint32_t number) {
        constexpr std::uint32_t kWindow = 64;
        if (seen == 0 || number > highest) {
            const std::uint32_t shift = seen == 0 ? kWindow : number - highest;
            seen = (shift >= kWindow ? 0 : seen << shift) | 1;
            highest = number;
            return true;
        }
        const std::uint32_t behind = highest - number;
        if (behind >= kWindow || (seen >> behind & 1) != 0) return false;
        seen |= std::uint64_t{1} << behind;
        return true;
    }
};

struct LinkGuard::Link {
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    /// This end asked for the connection.
    bool connector = false;
    std::optional<Cookie> cookie;
    std::optional<Keys> greeting;
    std::optional<Keys> session;
    /// The other end has sent under the session's key, and now sends under no other.
    bool peerSecured = false;
    Clock::time_point made = Clock::now();
    Clock::time_point secured{};
    /// A connector's connect, held until its cookie comes.
    std::vector<std::uint8_t> waitingConnect;
};

struct Callbacks {
    static int Intercept(ENetHost* host, ENetEvent*) {
        LinkGuard& guard = *GuardOf(*host);
        return guard.Admit() ? 0 : 1;
    }

    /// ENet asks for a checksum as the last step of making a datagram, and once for each that it receives. The one
    /// that it receives the guard has checked already, and has set it up to pass.
    static enet_uint32 Stamp(const ENetBuffer* buffers, std::size_t count) {
        if (count == 1) {
            const auto* datagram = static_cast<const std::uint8_t*>(buffers->data);
            return Load32(datagram + HeaderSizeOf(PeerFieldOf(datagram)) - kStampBytes);
        }
        // Made in ENet's own buffers, which hold the host that is sending.
        auto* host =
            reinterpret_cast<ENetHost*>(reinterpret_cast<std::uintptr_t>(buffers) - offsetof(ENetHost, buffers));
        return GuardOf(*host)->Wrap();
    }
};

LinkGuard::LinkGuard(ENetHost& host, bool listens) : host(host), listens(listens) {
    if (sodium_init() < 0) throw std::runtime_error("the system offers no randomness");
    randombytes_buf(secret.data(), secret.size());
    host.mtu = ENET_HOST_DEFAULT_MTU - kOverhead - kCookieBytes;
    host.checksum = &Callbacks::Stamp;
    host.intercept = &Callbacks::Intercept;
    // ENet keeps nothing of its user's on a host but a compressor's context, and calls no compressor that is unset.
    host.compressor = {.context = this, .compress = nullptr, .decompress = nullptr, .destroy = nullptr};
}

/// The host is gone by now: it calls on the guard to the end.
LinkGuard::~LinkGuard() {
    sodium_memzero(secret.data(), secret.size());
}

void LinkGuard::Expect(std::uint32_t connectId, std::uint32_t address, std::uint16_t port) {
    links.insert_or_assign(connectId, Link{.host = address, .port = port, .connector = true});
}

void LinkGuard::Secure(std::uint32_t connectId, std::span<const std::uint8_t> key) {
    Link* link = LinkOf(connectId);
    if (!link) return;
    link->session.emplace(key, !link->connector);
    link->secured = Clock::now();
}

void LinkGuard::Sweep() {
    std::set<std::uint32_t> held;
    for (const ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        if (peer.state != ENET_PEER_STATE_DISCONNECTED) held.insert(peer.connectID);
    }
    const auto oldest = Clock::now() - kLeastLinkAge;
    for (auto entry = links.begin(); entry != links.end();) {
        if (held.contains(entry->first) || entry->second.made > oldest) {
            ++entry;
            continue;
        }
        if (--linksByAddress[entry->second.host] <= 0) linksByAddress.erase(entry->second.host);
        entry = links.erase(entry);
    }
}

bool LinkGuard::Admit() {
    const std::span datagram(host.receivedData, host.receivedDataLength);
    if (datagram.size() >= 3 && datagram[0] == kMarker && datagram[1] == kMarker) {
        datagram[2] == kAskForCookie ? Answer(datagram) : TakeCookie(datagram);
        return false;
    }
    const bool admitted = [&] {
        if (datagram.size() < 2) return false;
        const std::uint16_t field = PeerFieldOf(datagram.data());
        const std::size_t headerSize = HeaderSizeOf(field);
        if (datagram.size() < headerSize + kTagBytes || (field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)) return false;
        const auto peerId = static_cast<std::uint16_t>(field & ENET_PROTOCOL_MAXIMUM_PEER_ID);
        if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID) return listens && AdmitConnect(datagram, headerSize);
        return AdmitFromPeer(datagram, headerSize, peerId);
    }();
    refused += admitted ? 0 : 1;
    return admitted;
}

namespace {

bool TagHolds(const std::array<std::uint8_t, 16>& key, std::span<const std::uint8_t> datagram) {
    std::array<std::uint8_t, kTagBytes> tag{};
    const std::size_t length = datagram.size() - kTagBytes;
    crypto_shorthash(tag.data(), datagram.data(), length, key.data());
    return sodium_memcmp(tag.data(), datagram.data() + length, kTagBytes) == 0;
}

std::int64_t MinuteNow() {
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

/// A connect brings its cookie ahead of its tag, which the cookie's key makes. The cookie of the last minute serves
/// too, so that one fetched just before the minute turned still does.
bool LinkGuard::AdmitConnect(std::span<std::uint8_t> datagram, std::size_t headerSize) {
    const std::size_t least = headerSize + sizeof(ENetProtocolConnect) + kCookieBytes + kTagBytes;
    if (datagram.size() < least ||
        (datagram[headerSize] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) {
        return false;
    }
    const std::uint32_t address = host.receivedAddress.host;
    const std::uint16_t port = host.receivedAddress.port;
    Cookie cookie{};
    std::memcpy(cookie.data(), datagram.data() + datagram.size() - kTagBytes - kCookieBytes, kCookieBytes);
    const std::int64_t minute = MinuteNow();
    const bool baked = CookieFor(address, port, minute) == cookie || CookieFor(address, port, minute - 1) == cookie;
    if (!baked || !TagHolds(Keys(cookie, true).receive, datagram)) return false;

    const std::uint32_t connectId = Load32(datagram.data() + headerSize + offsetof(ENetProtocolConnect, connectID));
    Link* link = LinkOf(connectId);
    if (link && (link->host != address || link->port != port)) return false;
    if (!link) link = Open(connectId, address, port, cookie);
    const std::uint32_t stamp = Load32(datagram.data() + headerSize - kStampBytes);
    if (!link || stamp >= kSessionEpoch || !link->greeting->Fresh(stamp)) return false;
    host.receivedDataLength -= kCookieBytes + kTagBytes;
    Store32(datagram.data() + headerSize - kStampBytes, 0);
    return true;
}

bool LinkGuard::AdmitFromPeer(std::span<std::uint8_t> datagram, std::size_t headerSize, std::uint16_t peerId) {
    if (peerId >= host.peerCount) return false;
    const ENetPeer& peer = host.peers[peerId];
    const bool fromPeer =
        host.receivedAddress.host == peer.address.host && host.receivedAddress.port == peer.address.port;
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE || !fromPeer) return false;
    Link* link = LinkOf(peer.connectID);
    if (!link || !link->greeting) return false;

    const std::uint32_t stamp = Load32(datagram.data() + headerSize - kStampBytes);
    const bool underSession = stamp >= kSessionEpoch;
    const bool cookieKeyServes =
        !link->peerSecured && (!link->session || link->connector || Clock::now() < link->secured + kCookieKeyGrace);
    Keys* keys =
        underSession ? (link->session ? &*link->session : nullptr) : (cookieKeyServes ? &*link->greeting : nullptr);
    if (!keys || !TagHolds(keys->receive, datagram) || !keys->Fresh(stamp & ~kSessionEpoch)) return false;
    link->peerSecured |= underSession;

    host.receivedDataLength -= kTagBytes;
    Store32(datagram.data() + headerSize - kStampBytes, peer.connectID);
    return AreFragmentsSound(datagram.first(host.receivedDataLength), headerSize, host.maximumPacketSize);
}

/// As long as what was asked, so that the answer to an asker with a forged address is no larger than his question.
void LinkGuard::Answer(std::span<const std::uint8_t> datagram) {
    if (!listens || datagram.size() < kCookieDatagramBytes) return;
    const std::uint32_t address = host.receivedAddress.host;
    const std::uint16_t port = host.receivedAddress.port;
    const Cookie cookie = CookieFor(address, port, MinuteNow());
    std::array<std::uint8_t, kCookieDatagramBytes> answer{kMarker, kMarker, kGiveCookie};
    std::memcpy(answer.data() + 3, cookie.data(), cookie.size());
    Send(address, port, answer);
}

/// The first cookie from the address that a connect waits on is taken; the connect then leaves at once.
void LinkGuard::TakeCookie(std::span<const std::uint8_t> datagram) {
    if (datagram[2] != kGiveCookie || datagram.size() != kCookieDatagramBytes) return;
    for (auto& [connectId, link] : links) {
        const bool from = link.host == host.receivedAddress.host && link.port == host.receivedAddress.port;
        if (!from || link.cookie || link.waitingConnect.empty()) continue;
        link.cookie.emplace();
        std::memcpy(link.cookie->data(), datagram.data() + 3, kCookieBytes);
        link.greeting.emplace(*link.cookie, false);
        Finish(link, std::exchange(link.waitingConnect, {}));
        return;
    }
}

/// A connect that ENet made before its cookie came, sent once it has.
void LinkGuard::Finish(Link& link, std::vector<std::uint8_t> datagram) const {
    const std::size_t headerSize = HeaderSizeOf(PeerFieldOf(datagram.data()));
    Store32(datagram.data() + headerSize - kStampBytes, link.greeting->sent++);
    datagram.insert(datagram.end(), link.cookie->begin(), link.cookie->end());
    const std::size_t length = datagram.size();
    datagram.resize(length + kTagBytes);
    crypto_shorthash(datagram.data() + length, datagram.data(), length, link.greeting->send.data());
    Send(link.host, link.port, datagram);
}

/// Gathers the datagram, stamps it and appends its tag, then points ENet's last buffer at its copy with the tag, so
/// that what leaves is whole. A connect that has no cookie yet leaves as the question for one.
std::uint32_t LinkGuard::Wrap() {
    const std::span buffers(host.buffers, host.bufferCount);
    auto* header = static_cast<std::uint8_t*>(buffers[0].data);
    const std::size_t headerSize = buffers[0].dataLength;
    const auto* first = static_cast<const std::uint8_t*>(buffers[1].data);
    std::uint32_t connectId = Load32(header + headerSize - kStampBytes);
    const bool connecting = connectId == 0 && buffers[1].dataLength >= sizeof(ENetProtocolConnect) &&
                            (first[0] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
    if (connecting) connectId = Load32(first + offsetof(ENetProtocolConnect, connectID));
    Link* link = LinkOf(connectId);
    // Left as it is, it will be dropped where it arrives.
    if (!link || (!link->cookie && !connecting)) return connectId;

    tail.clear();
    for (const ENetBuffer& buffer : buffers) {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer.data);
        tail.insert(tail.end(), bytes, bytes + buffer.dataLength);
    }
    if (!link->cookie) {
        link->waitingConnect = tail;
        header[0] = header[1] = kMarker;
        header[2] = kAskForCookie;
        return Load32(header + headerSize - kStampBytes);
    }
    const bool underSession = link->session && (!link->connector || link->peerSecured);
    Keys& keys = underSession ? *link->session : *link->greeting;
    const std::uint32_t stamp = (keys.sent++ & ~kSessionEpoch) | (underSession ? kSessionEpoch : 0);
    Store32(tail.data() + headerSize - kStampBytes, stamp);
    if (connecting) tail.insert(tail.end(), link->cookie->begin(), link->cookie->end());
    const std::size_t length = tail.size();
    tail.resize(length + kTagBytes);
    crypto_shorthash(tail.data() + length, tail.data(), length, keys.send.data());

    ENetBuffer& last = buffers.back();
    last.data = tail.data() + (length - last.dataLength - (connecting ? kCookieBytes : 0));
    last.dataLength = tail.data() + tail.size() - static_cast<std::uint8_t*>(last.data);
    return stamp;
}

LinkGuard::Cookie LinkGuard::CookieFor(std::uint32_t address, std::uint16_t port, std::int64_t minute) const {
    std::array<std::uint8_t, sizeof(address) + sizeof(port) + sizeof(minute)> subject{};
    std::memcpy(subject.data(), &address, sizeof(address));
    std::memcpy(subject.data() + sizeof(address), &port, sizeof(port));
    std::memcpy(subject.data() + sizeof(address) + sizeof(port), &minute, sizeof(minute));
    Cookie cookie{};
    crypto_generichash(cookie.data(), cookie.size(), subject.data(), subject.size(), secret.data(), secret.size());
    return cookie;
}

LinkGuard::Link* LinkGuard::LinkOf(std::uint32_t connectId) {
    const auto link = links.find(connectId);
    return link == links.end() ? nullptr : &link->second;
}

/// No more links than ENet can hold connections, twice over, nor from one address than it lets that address hold.
LinkGuard::Link* LinkGuard::Open(std::uint32_t connectId, std::uint32_t address, std::uint16_t port,
                                 const Cookie& cookie) {
    const auto full = [&] {
        const auto ofAddress = linksByAddress.find(address);
        const int fromThere = ofAddress == linksByAddress.end() ? 0 : ofAddress->second;
        return links.size() >= 2 * host.peerCount || fromThere >= static_cast<int>(2 * host.duplicatePeers);
    };
    if (full()) Sweep();
    if (full()) return nullptr;
    ++linksByAddress[address];
    Link& link = links.insert_or_assign(connectId, Link{.host = address, .port = port, .cookie = cookie}).first->second;
    link.greeting.emplace(cookie, true);
    return &link;
}

void LinkGuard::Send(std::uint32_t address, std::uint16_t port, std::span<const std::uint8_t> datagram) const {
    const ENetAddress to{address, port};
    const ENetBuffer buffer{.data = const_cast<std::uint8_t*>(datagram.data()), .dataLength = datagram.size()};
    enet_socket_send(host.socket, &to, &buffer, 1);
}

}  // namespace vandoria::online::relay
