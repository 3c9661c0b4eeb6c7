#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/relay/MatchObserver.h"
#include "server/relay/RelayLimits.h"

namespace vandoria::server {

class Switchboard;

/// The token that the services hand that user with that ticket, while it holds. It is called on the relay's thread.
using TokenSource = std::function<std::optional<std::string>(const std::string& userId, const std::string& ticket)>;

/// The relay: rooms, and the inputs of their matches. It runs on a thread of its own and stores nothing.
class RelayServer {
public:
    /// Port 0 picks one. Throws std::runtime_error when it cannot listen there. The observer, if any, outlives it.
    RelayServer(const std::string& host, int port, TokenSource tokenOf, const RelayLimits& limits = {},
                MatchObserver* observer = nullptr);
    /// Every client is told, with the cause `DisconnectByServerLogic`.
    ~RelayServer();

    int Port() const { return port; }

    /// The serial number of the newest room of that name in which the user has a place. Any thread may ask.
    std::optional<std::uint64_t> RoomOf(const std::string& userId, const std::string& name) const;
    /// Messages dropped because they did not bear their sender's seal. Any thread may ask.
    std::uint64_t ForgedMessages() const;

private:
    std::unique_ptr<Switchboard> switchboard;
    int port;
    std::jthread thread;
};

}  // namespace vandoria::server
