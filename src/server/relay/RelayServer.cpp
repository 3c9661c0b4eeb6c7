/*
 * Starts one `Switchboard` for each relay thread, runs them until the server is destroyed, and
 * answers questions that span them all. The switchboards share one `RoomDirectory` and, if there
 * is an observer, one `WatchingThread`, so both must outlive them.
 */
#include "server/relay/RelayServer.h"

#include <limits>
#include <stdexcept>

#include "platform/base/Guard.h"
#include "server/relay/Switchboard.h"
#include "server/relay/WatchingThread.h"

namespace vandoria::server {
namespace {

online::relay::UdpAddress Resolve(const std::string& host, int port) {
    const auto address = online::relay::UdpAddress::Resolve(host, port);
    if (!address) throw std::runtime_error("the relay needs an IPv4 address, and " + host + " has none");
    return *address;
}

// From 65530, thread 5 gets 65535, the last port there is, and thread 6 throws.
int PortOf(int first, int thread) {
    if (first == 0) return 0;
    if (first + thread > std::numeric_limits<std::uint16_t>::max()) throw std::runtime_error("no port for a thread");
    return first + thread;
}

}  // namespace

RelayServer::RelayServer(const std::string& host, int port, TokenSource tokenOf, const RelayLimits& limits,
                         MatchObserver* observer)
    : watching(observer ? std::make_unique<WatchingThread>(*observer) : nullptr),
      directory(std::make_unique<RoomDirectory>()) {
    // Every switchboard is built before the first thread starts, because each adds itself to the
    // directory's list, which running threads read. A port that cannot be had thus throws with no
    // thread running.
    for (int thread = 0; thread < std::max(limits.threads, 1); ++thread) {
        switchboards.push_back(std::make_unique<Switchboard>(Resolve(host, PortOf(port, thread)), tokenOf, limits,
                                                             watching.get(), *directory));
    }
    for (const auto& switchboard : switchboards) {
        threads.emplace_back([&switchboard = *switchboard](std::stop_token stop) {
            while (!stop.stop_requested()) Guard("the relay", [&] { switchboard.Serve(); });
        });
    }
}

RelayServer::~RelayServer() {
    // Stops and joins the serving threads, so that no switchboard is destroyed while it still
    // serves.
    threads.clear();
    // Each thread bids its players farewell and waits a moment for them to take it: all at once, so that the relay
    // stops within that moment, however many threads it has.
    std::vector<std::jthread> closing;
    for (auto& switchboard : switchboards) closing.emplace_back([&switchboard] { switchboard.reset(); });
}

int RelayServer::Port() const {
    return switchboards.front()->Port();
}

std::vector<int> RelayServer::Ports() const {
    std::vector<int> ports;
    for (const auto& switchboard : switchboards) ports.push_back(switchboard->Port());
    return ports;
}

std::optional<std::uint64_t> RelayServer::RoomOf(const std::string& userId, const std::string& name) const {
    // Any switchboard can answer, as its search covers the rooms of every thread under the
    // directory's lock.
    return switchboards.front()->RoomOf(userId, name);
}

std::uint64_t RelayServer::ForgedMessages() const {
    std::uint64_t forged = 0;
    for (const auto& switchboard : switchboards) forged += switchboard->ForgedMessages();
    return forged;
}

}  // namespace vandoria::server
