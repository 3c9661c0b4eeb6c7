#include "platform/rtc/link/LocalAddress.h"

#include <optional>
#include <stdexcept>

#include <netdb.h>
#include <unistd.h>

#include "platform/rtc/link/Owned.h"

namespace vandoria::rtc {
namespace {

constexpr char kAnyPort[] = "9";

std::optional<std::string> SourceOfRouteTo(const addrinfo& target) {
    sockaddr_storage storage{};
    auto* source = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;

    const int probe = socket(target.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return std::nullopt;
    const bool routed =
        connect(probe, target.ai_addr, target.ai_addrlen) == 0 && getsockname(probe, source, &size) == 0;
    close(probe);

    char text[NI_MAXHOST];
    if (!routed || getnameinfo(source, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) return std::nullopt;
    return text;
}

}  // namespace

std::string LocalAddressTowards(const std::string& host) {
    // Both ends prefer IPv4, so that they agree on a name that has addresses of both kinds.
    for (const int family : {AF_INET, AF_INET6}) {
        const addrinfo wanted{.ai_family = family, .ai_socktype = SOCK_DGRAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), kAnyPort, &wanted, &found) != 0) continue;
        if (const auto source = SourceOfRouteTo(*Owned<addrinfo, freeaddrinfo>(found))) return *source;
    }
    throw std::runtime_error("there is no route to " + host);
}

}  // namespace vandoria::rtc
