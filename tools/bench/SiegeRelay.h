#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace vandoria::bench {

/// Counts what an attacker saw, by what it was. Any thread may call it.
using Note = std::function<void(const std::string& what)>;
/// Runs until `stop`.
using RelayAttack = std::function<void(const std::atomic<bool>& stop, const Note& note)>;

/// Strangers at the relay of the services at `origin`, each from loopback addresses of his own: 127.0.1.x, and
/// 127.0.2.1 to 127.0.2.64 for the one who comes from many. Each holds an account of his own.
std::vector<RelayAttack> RelayAttacks(const std::string& origin);

}  // namespace vandoria::bench
