#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/online/relay/protocol/UdpHost.h"
#include "platform/online/wire/Endpoint.h"

namespace vandoria::online {

/// One connection to the relay. A thread of its own looks the address up, and keeps the connection alive while the
/// main thread is busy elsewhere, so that a long load does not read as a drop.
class RelayConnection {
public:
    /// Throws std::runtime_error when there is no socket to be had.
    RelayConnection(Endpoint relay, std::chrono::milliseconds timeout);
    ~RelayConnection();

    void Send(relay::Channel channel, std::span<const std::uint8_t> packet);
    /// See UdpHost::Secure.
    void Secure(std::span<const std::uint8_t> key);

    /// What has happened since the last call. The last event of all is `Disconnected`.
    std::vector<relay::PeerEvent> Take();

    /// Gives what was sent a moment to arrive, then ends with that cause, whether or not the relay answers.
    void Close(DisconnectCause cause);

    std::chrono::milliseconds RoundTrip() const;

private:
    using Clock = std::chrono::steady_clock;

    void Keep(const Endpoint& relay, std::stop_token stop);
    void Pump();
    void End(DisconnectCause cause);

    mutable std::mutex mutex;
    std::condition_variable_any pause;
    relay::UdpHost host;
    /// Set once the relay has accepted the connection.
    std::optional<relay::PeerId> peer;
    std::vector<relay::PeerEvent> inbox;
    std::optional<DisconnectCause> closingCause;
    Clock::time_point closingDeadline;
    bool ended = false;
    std::jthread keeper;
};

}  // namespace vandoria::online
