/*
 * Checks restream addresses twice: by their text when a player adds one, and by text and DNS
 * before each connection. Parse splits the address and IsAllowedHost compares its host with the
 * configured list. RequireStreamTarget stops there and throws a refusal. PinStreamTarget goes on
 * to look the host up, gives nothing on any failure, and pins the addresses it has checked.
 */
#include "server/media/StreamTargets.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include "platform/base/Strings.h"
#include "platform/rtc/link/HostPins.h"
#include "server/api/Refusal.h"

namespace vandoria::server {
namespace {

constexpr size_t kLongestTarget = 1024;

struct Target {
    std::string scheme;  // with "://"
    std::string host;
    std::string port;  // empty for the scheme's own
    std::string rest;  // from the "/" after the host on
};

/// Host names and IPv4 addresses only: a bracketed IPv6 address, a user or an empty host are no platform's.
std::optional<Target> Parse(const std::string& address) {
    Target target;
    for (const char* scheme : {"rtmp://", "rtmps://"}) {
        if (address.starts_with(scheme)) target.scheme = scheme;
    }
    if (target.scheme.empty() || std::ranges::any_of(address, [](char c) { return c == ' ' || IsControl(c); })) {
        return std::nullopt;
    }
    // Runs up to the first "/" after the scheme, or to the end if there is none, as substr
    // shortens a length that is too great. "Host:1935" then gives the host "host" and the port
    // "1935".
    const std::string authority =
        address.substr(target.scheme.size(), address.find('/', target.scheme.size()) - target.scheme.size());
    target.rest = address.substr(target.scheme.size() + authority.size());
    // Split at the first colon, so a second one, or a password and "@", falls into the port and
    // fails the digit check. A user name without a password leaves its "@" in the host, which is
    // refused as well.
    const size_t colon = authority.find(':');
    target.host = ToLower(authority.substr(0, colon));
    if (colon != std::string::npos) target.port = authority.substr(colon + 1);

    const auto isHostCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    };
    // Five digits at most keep the number small enough for an int. 65535 passes, while 0 and 65536
    // do not.
    const bool goodPort =
        target.port.empty() || (target.port.size() <= 5 && std::ranges::all_of(target.port, ::isdigit) &&
                                ParseInt(target.port).value_or(0) > 0 && ParseInt(target.port).value_or(0) < 65536);
    if (target.host.empty() || !std::ranges::all_of(target.host, isHostCharacter) || !goodPort) return std::nullopt;
    return target;
}

bool IsAllowedHost(const AccessLimits& limits, const std::string& host) {
    if (limits.anyStreamHost) return true;
    return std::ranges::any_of(Split(ToLower(limits.streamHosts), ' '), [&](const std::string& allowed) {
        // The added dot keeps to whole labels: with "example.com" allowed, "live.example.com"
        // passes and "badexample.com" does not. Doubled spaces in the list yield empty parts,
        // which are skipped.
        return !allowed.empty() && (host == allowed || host.ends_with("." + allowed));
    });
}

bool IsPublic(const in_addr& address) {
    const uint32_t a = ntohl(address.s_addr);
    // Compares the leading `bits` bits, which needs the address in host byte order. For 0xAC100000
    // and 12, 0xAC1F0001 shifts to 0xAC1 and matches, while 0xAC200001 shifts to 0xAC2 and does
    // not.
    const auto in = [a](uint32_t network, int bits) { return (a >> (32 - bits)) == (network >> (32 - bits)); };
    return !(in(0x00000000, 8) || in(0x0A000000, 8) || in(0x7F000000, 8) || in(0xA9FE0000, 16) || in(0xAC100000, 12) ||
             in(0xC0A80000, 16) || in(0x64400000, 10) || in(0xC0000000, 24) || in(0xC6120000, 15) || in(0xE0000000, 3));
}

bool IsPublic(const in6_addr& address) {
    const uint8_t* b = address.s6_addr;
    // An IPv4 address in IPv6 form is judged by its last four bytes under the IPv4 rules, or a
    // private one would pass the IPv6 checks below.
    if (IN6_IS_ADDR_V4MAPPED(&address))
        return IsPublic(in_addr{htonl(uint32_t(b[12]) << 24 | b[13] << 16 | b[14] << 8 | b[15])});
    const bool unspecifiedOrLoopback = IN6_IS_ADDR_UNSPECIFIED(&address) || IN6_IS_ADDR_LOOPBACK(&address);
    const bool local = (b[0] & 0xFE) == 0xFC || (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) || b[0] == 0xFF;
    return !unspecifiedOrLoopback && !local;
}

/// Every address of the host, as text, or nothing when one of them is not public.
std::optional<std::vector<std::string>> CheckedAddresses(const AccessLimits& limits, const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list each address once for every type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    std::vector<std::string> addresses;
    bool allPublic = true;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ai_family == AF_INET) {
            const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
            allPublic = allPublic && IsPublic(address);
            addresses.emplace_back(inet_ntop(AF_INET, &address, text, sizeof text));
        } else if (entry->ai_family == AF_INET6) {
            const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
            allPublic = allPublic && IsPublic(address);
            addresses.emplace_back(inet_ntop(AF_INET6, &address, text, sizeof text));
        }
    }
    freeaddrinfo(found);
    // `anyStreamHost` waives the demand for public addresses, but a host without any address still
    // gives nothing.
    if (addresses.empty() || (!allPublic && !limits.anyStreamHost)) return std::nullopt;
    return addresses;
}

}  // namespace

void RequireStreamTarget(const AccessLimits& limits, const std::string& address) {
    RequireLine(address, kLongestTarget, "The address");
    const std::optional<Target> target = Parse(address);
    if (!target) throw Invalid("The address is not an RTMP address");
    if (!IsAllowedHost(limits, target->host)) throw Forbidden("The address is not that of a streaming platform");
}

std::optional<std::string> PinStreamTarget(const AccessLimits& limits, const std::string& address) {
    const std::optional<Target> target = Parse(address);
    // Checked again without throwing, as this runs while a restream is maintained and no request
    // is there to refuse.
    if (!target || !IsAllowedHost(limits, target->host)) return std::nullopt;
    const std::optional<std::vector<std::string>> addresses = CheckedAddresses(limits, target->host);
    if (!addresses) return std::nullopt;
    // Must come before the connection is opened. Member::Maintain creates the Restreamer only
    // after this has returned an address.
    rtc::PinHost(target->host, *addresses);
    return address;
}

}  // namespace vandoria::server
