/*
 * Keeps one ENet host and turns its events into PeerEvents. A PeerId is the connection's index in
 * ENet's peer array, so calls reach their peer directly, and an id must come from Connect or Poll.
 * The guard is told of a connection before its first datagram leaves, and is handed its key later
 * through Secure. Sends and closes are only queued; Poll or Flush moves them, and Poll also drives
 * the guard's sweeps and ENet's timeouts.
 */
#include "platform/online/relay/protocol/UdpHost.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <enet/enet.h>
#include <sodium.h>

#include "platform/online/relay/protocol/LinkGuard.h"

namespace vandoria::online::relay {
namespace {

// One ENet channel for each value of Channel, whose number is the channel id on the wire.
constexpr std::size_t kChannels = 2;
constexpr std::size_t kPacketsWaitingPerPeer = 8;
constexpr int kListenerBufferBytes = 4 * 1024 * 1024;
constexpr auto kSweepInterval = std::chrono::seconds(1);

// ENet is initialised once per process and the outcome kept, so after a failure every later call
// throws too. Without a listen address ENet gets a null address, and the error then names port 0.
ENetHost* CreateHost(const UdpHost::Options& options) {
    static const bool initialised = enet_initialize() == 0;
    const UdpAddress listen = options.listen.value_or(UdpAddress{});
    const ENetAddress address{listen.host, listen.port};
    ENetHost* host = initialised
                         ? enet_host_create(options.listen ? &address : nullptr, options.maxPeers, kChannels, 0, 0)
                         : nullptr;
    if (!host) throw std::runtime_error("cannot open UDP port " + std::to_string(listen.port));
    return host;
}

// ENet gives 0 when a connection timed out. So 0 and 300 both become ServerTimeout, while 3 is
// cast as it stands.
DisconnectCause CauseOf(enet_uint32 data) {
    const bool given = data != 0 && data <= std::numeric_limits<std::uint8_t>::max();
    return given ? static_cast<DisconnectCause>(data) : DisconnectCause::ServerTimeout;
}

}  // namespace

std::optional<UdpAddress> UdpAddress::Resolve(const std::string& host, int port) {
    ENetAddress address{};
    // Checked before the lookup, so that a bad port never costs a blocking name query.
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return UdpAddress{address.host, static_cast<std::uint16_t>(port)};
}

UdpHost::UdpHost(const Options& options)
    : host(CreateHost(options)),
      guard(std::make_unique<LinkGuard>(*host, options.listen.has_value())),
      timeout(options.timeout) {
    // These bound what a peer can make this host buffer: with a largestPacket of 1000, at most
    // 8000 bytes wait for delivery per peer.
    host->maximumPacketSize = options.largestPacket;
    host->maximumWaitingData = options.largestPacket * kPacketsWaitingPerPeer;
    if (options.maxPeersPerAddress > 0) host->duplicatePeers = options.maxPeersPerAddress;
    if (options.listen) enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
}

UdpHost::~UdpHost() {
    // This sends the peers nothing, so call CloseAll or AbortAll first if they should learn of the
    // end. The guard is still alive here, as members go after the destructor's body.
    enet_host_destroy(host);
}

std::uint64_t UdpHost::RefusedDatagrams() const {
    return guard->Refused();
}

int UdpHost::Port() const {
    return host->address.port;
}

UdpAddress UdpHost::AddressOf(PeerId peer) const {
    const ENetAddress& address = host->peers[peer].address;
    return {address.host, address.port};
}

std::chrono::milliseconds UdpHost::RoundTrip(PeerId peer) const {
    return std::chrono::milliseconds(host->peers[peer].roundTripTime);
}

PeerId UdpHost::Connect(UdpAddress address) {
    const ENetAddress remote{address.host, address.port};
    // ENet seeds the number of a connection from the clock and where the host lies in memory, so that two hosts made
    // alike in the same second number theirs alike, and a stranger may guess them. The relay tells its links apart by
    // these numbers.
    host->randomSeed = randombytes_random();
    const ENetPeer* peer = enet_host_connect(host, &remote, kChannels, 0);
    if (!peer) throw std::runtime_error("no room for another connection");
    // enet_host_connect has only queued the request, so the guard knows the number and address
    // before any answer can arrive.
    guard->Expect(peer->connectID, remote.host, remote.port);
    SetTimeout(peer->incomingPeerID);
    return peer->incomingPeerID;
}

void UdpHost::Secure(PeerId peer, std::span<const std::uint8_t> key) {
    guard->Secure(host->peers[peer].connectID, key);
}

void UdpHost::SetTimeout(PeerId peer) {
    const auto limit = static_cast<enet_uint32>(timeout.count());
    // With a limit of 1 and equal bounds, time alone decides: 5000 ms without an acknowledgement
    // ends the connection, however many resends that took. ENet takes a 0 to mean its own default.
    enet_peer_timeout(&host->peers[peer], 1, limit, limit);
}

void UdpHost::Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) {
    const auto flags = channel == Channel::Control ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // ENet holds both directions to one limit, but ours is meant for what strangers send.
    const std::size_t largestReceived = std::exchange(host->maximumPacketSize, bytes.size());
    // A queued packet belongs to ENet; a refused one, as when the peer is not connected, is still
    // ours to free.
    if (packet && enet_peer_send(&host->peers[peer], static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
    }
    // Restored before ENet reads another datagram, so the raised limit never applies to incoming
    // packets.
    host->maximumPacketSize = largestReceived;
}

void UdpHost::Flush() {
    enet_host_flush(host);
}

std::optional<PeerEvent> UdpHost::Poll(std::chrono::milliseconds wait) {
    // nextSweep starts at the clock's epoch, so the first Poll sweeps, and later ones at most once
    // a second.
    if (const auto now = std::chrono::steady_clock::now(); now >= nextSweep) {
        guard->Sweep();
        nextSweep = now + kSweepInterval;
    }
    ENetEvent event{};
    // Hands out at most one event and returns early when one comes, so call again until nothing is
    // returned. An ENet error also reads as no event.
    if (enet_host_service(host, &event, static_cast<enet_uint32>(wait.count())) <= 0) return std::nullopt;

    const PeerId peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        return PeerEvent{.kind = PeerEvent::Kind::Disconnected, .peer = peer, .cause = CauseOf(event.data)};
    }
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // A peer that connected to us never went through Connect, so it gets its timeout here.
        SetTimeout(peer);
        // Left alone, ENet answers jitter by dropping unreliable packets. A match paces itself.
        event.peer->packetThrottleDeceleration = 0;
        return PeerEvent{.kind = PeerEvent::Kind::Connected, .peer = peer};
    }
    // A received packet is ours to free, so its bytes are copied out first.
    std::vector<std::uint8_t> packet(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return PeerEvent{PeerEvent::Kind::Received, peer, static_cast<Channel>(event.channelID), std::move(packet)};
}

void UdpHost::Close(PeerId peer, DisconnectCause cause) {
    enet_peer_disconnect_later(&host->peers[peer], static_cast<enet_uint32>(cause));
}

void UdpHost::AbortAll(DisconnectCause cause) {
    // enet_peer_disconnect_now drops whatever is still queued for the peer, so that has to leave
    // first. Unused slots are passed over by ENet.
    Flush();
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
        enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(cause));
    }
}

}  // namespace vandoria::online::relay

namespace vandoria::online::relay {

void UdpHost::CloseAll(DisconnectCause cause, std::chrono::milliseconds grace) {
    const std::span peers(host->peers, host->peerCount);
    for (ENetPeer& peer : peers) {
        // Peers still connecting or already parting are not asked again; if they remain after the
        // grace, AbortAll ends them.
        if (peer.state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_later(&peer, static_cast<enet_uint32>(cause));
    }
    const auto parted = [&] {
        return std::ranges::all_of(peers,
                                   [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; });
    };
    ENetEvent event{};
    for (const auto end = std::chrono::steady_clock::now() + grace;
         !parted() && std::chrono::steady_clock::now() < end;) {
        // Turns of about 1 ms keep the deadline close. Packets that still arrive are discarded,
        // and disconnect events are used up here, which is why Poll reports none.
        if (enet_host_service(host, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
    }
    AbortAll(cause);
}

}  // namespace vandoria::online::relay
