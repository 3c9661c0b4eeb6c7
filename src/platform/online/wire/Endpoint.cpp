/*
 * Splits an address text into host and port and joins the two again. Parse takes the port off
 * first, then strips IPv6 brackets and checks the host's characters, without looking the name up.
 */
#include "platform/online/wire/Endpoint.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Strings.h"

namespace vandoria::online {
namespace {

constexpr int kHighestPort = 65535;

bool IsHost(std::string_view text, std::string_view punctuation) {
    // The unsigned char keeps std::isalnum defined for bytes above 127.
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
        return std::isalnum(c) || punctuation.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

}  // namespace

std::optional<Endpoint> Endpoint::Parse(std::string_view text, std::optional<int> defaultPort) {
    // A closing bracket at the end means no port: "[::1]" takes the default, "[::1]:80" splits at
    // the last colon.
    const size_t colon = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
    const std::optional<int> port = colon == std::string_view::npos ? defaultPort : ParseInt(text.substr(colon + 1));
    if (!port || *port < 0 || *port > kHighestPort) return std::nullopt;

    std::string_view host = text.substr(0, colon);
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    if (bracketed) host = host.substr(1, host.size() - 2);
    // Colons pass only inside brackets, so a bare "::1" is split into ":" and 1 and then refused.
    if (!IsHost(host, bracketed ? ":." : ".-_")) return std::nullopt;
    return Endpoint{std::string(host), *port};
}

std::string Endpoint::ToString() const {
    return (Contains(host, ":") ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace vandoria::online
