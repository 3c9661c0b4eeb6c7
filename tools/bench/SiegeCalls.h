#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "support/LoopbackCaller.h"

namespace vandoria::bench {

/// What the front's attackers share: a caller from one of their loopback addresses, who waits for the server as long
/// as an attacker would.
LoopbackCaller Caller(const std::string& address, int port);
/// A reply's status, or "no answer".
std::string StatusName(const LoopbackCaller::Reply& reply);
/// Sends all it can of `bytes`, and says whether the server took all of it.
bool SendAll(int socket, std::string_view bytes);
/// A connection from `caller`; else -1, once it has told `what` and rested `rest` before the next try.
int ConnectOrRest(const LoopbackCaller& caller, const std::function<void(const std::string&)>& tell,
                  const std::string& what, std::chrono::milliseconds rest);
/// A throw-away account's ticket; empty when the server made none.
std::string TicketOf(const std::string& address, int port, const std::string& device);

/// Connections that ask and never read the answer.
struct UnreadAsking {
    std::string address;
    int port = 0;
    std::string request;
    int connections = 0;
    std::chrono::milliseconds round{};
    /// What the tally calls them.
    std::string name;
};

/// Keeps the connections asking and reading nothing, and asks again on a new one whenever one is closed, until `stop`.
void AskWithoutReading(const UnreadAsking& asking, const std::atomic<bool>& stop,
                       const std::function<void(const std::string&)>& tell);

}  // namespace vandoria::bench
