#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/matches/Referee.h"
#include "server/relay/RelayLimits.h"

namespace vandoria::server {

class Switchboard;

/// The token that the services hand that user with that ticket, while it holds. It is called on the relay's thread.
using TokenSource = std::function<std::optional<std::string>(const std::string& userId, const std::string& ticket)>;
/// Told, on the relay's thread, of each match that its rules have decided: how long it took, and by slot its users and
/// their outcomes. Told too, with no outcomes, of each match as it begins.
using MatchDecided =
    std::function<void(double seconds, const std::vector<std::string>& userIds, const std::vector<Outcome>& outcomes)>;

/// The relay: rooms, and the inputs of their matches. It runs on a thread of its own and stores nothing.
class RelayServer {
public:
    /// Port 0 picks one. Throws std::runtime_error when it cannot listen there.
    RelayServer(const std::string& host, int port, TokenSource tokenOf, const RelayLimits& limits = {},
                MatchDecided onDecided = {});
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
