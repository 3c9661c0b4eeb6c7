/*
 * Drives one UDP host from two threads under one mutex: the keeper looks the relay up, connects
 * and then pumps at intervals, while the owner's calls send, close and take events. Both sides
 * pump into the same inbox, which Take empties. Each way to finish goes through End, after which
 * Pump polls no more and Send does nothing.
 */
#include "platform/online/relay/client/RelayConnection.h"

#include <utility>

#include "platform/lockstep/network/Codec.h"

namespace vandoria::online {
namespace {

using namespace std::chrono_literals;
using Kind = relay::PeerEvent::Kind;

constexpr auto kKeepInterval = 50ms;
constexpr auto kClosingTime = 1s;
/// Older match packets are worthless to a main thread that has been away: the relay repeats what is not acknowledged.
constexpr std::size_t kMatchBacklog = 256;
constexpr std::size_t kInboxCapacity = 4096;

}  // namespace

RelayConnection::RelayConnection(Endpoint relay, std::chrono::milliseconds timeout)
    : host({.largestPacket = lockstep::kLargestMessage, .timeout = timeout}),
      keeper([this, relay = std::move(relay)](std::stop_token stop) { Keep(relay, stop); }) {}

RelayConnection::~RelayConnection() {
    // The stop also wakes the keeper from its pause. Once it is joined, no other thread uses the
    // host, so AbortAll needs no lock.
    keeper.request_stop();
    keeper.join();
    host.AbortAll(closingCause.value_or(DisconnectCause::DisconnectByClientLogic));
}

void RelayConnection::Keep(const Endpoint& relay, std::stop_token stop) {
    // Looked up before the lock is taken, so that a slow lookup does not hold up Take, Send or
    // Close.
    const auto address = relay::UdpAddress::Resolve(relay.host, relay.port);
    std::unique_lock lock(mutex);
    // Close may have ended the connection during the lookup.
    if (ended) return;
    if (!address) return End(DisconnectCause::Unreachable);
    host.Connect(*address);
    while (!stop.stop_requested()) {
        Pump();
        pause.wait_for(lock, stop, kKeepInterval, [] { return false; });
    }
}

void RelayConnection::Pump() {
    while (!ended && inbox.size() < kInboxCapacity) {
        std::optional<relay::PeerEvent> event = host.Poll();
        if (!event) break;
        if (event->kind == Kind::Disconnected) {
            return End(closingCause.value_or(peer ? event->cause : DisconnectCause::Unreachable));
        }
        if (event->kind == Kind::Connected) peer = event->peer;
        // With 300 events waiting, a match packet is dropped but a control packet is still queued;
        // at 4096 polling stops until Take empties the inbox.
        if (event->channel == relay::Channel::Control || inbox.size() < kMatchBacklog) inbox.push_back(*event);
    }
    if (closingCause && Clock::now() >= closingDeadline) End(*closingCause);
}

void RelayConnection::End(DisconnectCause cause) {
    // The first cause stands, and later calls queue nothing.
    if (!std::exchange(ended, true)) inbox.push_back({.kind = Kind::Disconnected, .cause = cause});
}

void RelayConnection::Send(relay::Channel channel, std::span<const std::uint8_t> packet) {
    const std::scoped_lock lock(mutex);
    if (!peer || ended) return;
    host.Send(*peer, channel, packet);
    host.Flush();
}

void RelayConnection::Secure(std::span<const std::uint8_t> key) {
    const std::scoped_lock lock(mutex);
    if (peer && !ended) host.Secure(*peer, key);
}

std::vector<relay::PeerEvent> RelayConnection::Take() {
    const std::scoped_lock lock(mutex);
    // Brings in what has arrived since the keeper's last round, which may be 50 ms ago.
    Pump();
    return std::exchange(inbox, {});
}

void RelayConnection::Close(DisconnectCause cause) {
    const std::scoped_lock lock(mutex);
    closingCause = cause;
    closingDeadline = Clock::now() + kClosingTime;
    if (!peer) return End(cause);
    host.Close(*peer, cause);
    host.Flush();
}

std::chrono::milliseconds RelayConnection::RoundTrip() const {
    const std::scoped_lock lock(mutex);
    return peer ? host.RoundTrip(*peer) : 0ms;
}

}  // namespace vandoria::online
