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
class WatchingThread;
struct RoomDirectory;

/// The token that the services hand that user with that ticket, while it holds. Any of the relay's threads may call it.
using TokenSource = std::function<std::optional<std::string>(const std::string& userId, const std::string& ticket)>;

/// The relay: rooms, and the inputs of their matches. It stores nothing. Its rooms are spread over threads of their
/// own, each with its own port, and its matches are watched on one more thread.
class RelayServer {
public:
    /// Port 0 lets each thread pick one; else they take that port and those after it. Throws std::runtime_error when
    /// it cannot listen there. The observer, if any, outlives it.
    RelayServer(const std::string& host, int port, TokenSource tokenOf, const RelayLimits& limits = {},
                MatchObserver* observer = nullptr);
    /// Every client is told, with the cause `DisconnectByServerLogic`.
    ~RelayServer();

    /// Where every player first comes.
    int Port() const;
    /// By thread, the first one's first.
    std::vector<int> Ports() const;

    /// The serial number of the newest room of that name in which the user has a place. Any thread may ask.
    std::optional<std::uint64_t> RoomOf(const std::string& userId, const std::string& name) const;
    /// Messages dropped because they did not bear their sender's seal. Any thread may ask.
    std::uint64_t ForgedMessages() const;

private:
    std::unique_ptr<WatchingThread> watching;
    std::unique_ptr<RoomDirectory> directory;
    std::vector<std::unique_ptr<Switchboard>> switchboards;
    /// Stopped first.
    std::vector<std::jthread> threads;
};

}  // namespace vandoria::server
