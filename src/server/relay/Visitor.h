#pragma once

#include <optional>
#include <string>

#include "platform/online/relay/protocol/Messages.h"
#include "platform/online/relay/protocol/Seal.h"
#include "platform/online/relay/protocol/UdpHost.h"

namespace vandoria::server {

class RelayRoom;

/// One connection to the relay.
struct Visitor {
    online::relay::UdpHost& host;
    online::relay::PeerId peer = 0;
    /// Its IP address, as the datagrams say.
    std::uint32_t address = 0;
    double secondsConnected = 0;
    /// What it may still ask for before it counts as a flood, in bytes.
    double allowance = 0;
    /// What its frames that fail their seal may still cost, in bytes, before it is sent away.
    double forgedAllowance = 0;
    /// It has been sent away, and nothing more that it says is heard.
    bool dismissed = false;
    /// Its last request was sent to another thread, which answers it there.
    bool moved = false;

    /// The relay's half of the key.
    std::vector<std::uint8_t> nonce;
    /// Set once its Hello has been accepted, and then every message it sends must bear it.
    std::optional<online::relay::Seal> seal;
    /// Tells the order of greetings on every thread, the oldest lowest.
    std::uint64_t greeting = 0;
    std::string userId;
    std::string nickname;
    /// Only visitors of one realm meet: the same application version in the same region.
    std::pair<std::string, std::string> realm;
    RelayRoom* room = nullptr;

    void Tell(const online::relay::Notice& notice) const;
};

}  // namespace vandoria::server
