#pragma once

#include <atomic>
#include <chrono>
#include <set>
#include <string>

#include "Benchmarks.h"
#include "SiegeRelay.h"
#include "platform/online/wire/Endpoint.h"

namespace vandoria::bench {

/// Attacks below the relay's sealed messages, on ENet's own commands, from raw sockets as root: the stranger knows
/// addresses and ports and nothing else, and makes up his own source address as he likes.
///
/// The UDP ports of this process that listen on every address, as a relay client's do.
std::set<int> OwnClientPorts();

/// What the player whose relay client speaks from `port` suffers, once each while his match goes on: an unsequenced
/// burst to the relay as if from him, one command for each connection number and session, of a group far ahead, and
/// endings to his port as if from the relay, naming the relay's logic.
void AttackPlayer(const online::Endpoint& relay, int port, const std::atomic<bool>& stop, const Note& note);

/// ENet connects from made-up loopback addresses that never answer, 1,000 a second.
void FloodConnects(const online::Endpoint& relay, const std::atomic<bool>& stop, const Note& note);

/// A new player connects and makes a room each half second while `stop` is not set: his slowest time in room, in ms,
/// and the tries that found none within 5 s.
Figures JoinAsNewPlayers(const std::string& origin, const std::atomic<bool>& stop);

}  // namespace vandoria::bench
