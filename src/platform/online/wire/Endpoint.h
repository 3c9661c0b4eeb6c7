#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vandoria::online {

/// A host name or address, and a port.
struct Endpoint {
    std::string host;
    int port = 0;

    /// Reads "HOST:PORT" or "[IPV6]:PORT". The port may be left out when there is a `defaultPort`.
    static std::optional<Endpoint> Parse(std::string_view text, std::optional<int> defaultPort = {});

    std::string ToString() const;
};

}  // namespace vandoria::online
