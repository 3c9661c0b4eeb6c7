#include "server/relay/RelayServer.h"

#include <stdexcept>

#include "platform/base/Guard.h"
#include "server/relay/Switchboard.h"

namespace vandoria::server {
namespace {

online::relay::UdpAddress Resolve(const std::string& host, int port) {
    const auto address = online::relay::UdpAddress::Resolve(host, port);
    if (!address) throw std::runtime_error("the relay needs an IPv4 address, and " + host + " has none");
    return *address;
}

}  // namespace

RelayServer::RelayServer(const std::string& host, int port, TokenSource tokenOf, const RelayLimits& limits,
                         MatchObserver* observer)
    : switchboard(std::make_unique<Switchboard>(Resolve(host, port), std::move(tokenOf), limits, observer)),
      port(switchboard->Port()),
      thread([this](std::stop_token stop) {
          while (!stop.stop_requested()) Guard("the relay", [this] { switchboard->Serve(); });
      }) {}

RelayServer::~RelayServer() = default;

std::optional<std::uint64_t> RelayServer::RoomOf(const std::string& userId, const std::string& name) const {
    return switchboard->RoomOf(userId, name);
}

std::uint64_t RelayServer::ForgedMessages() const {
    return switchboard->ForgedMessages();
}

}  // namespace vandoria::server
