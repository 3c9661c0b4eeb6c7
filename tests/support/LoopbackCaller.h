#pragma once

#include <chrono>
#include <string>

namespace vandoria {

/// Speaks HTTP to services on 127.0.0.1 over bare sockets, from an address of the caller's choice on loopback, such as
/// "127.0.0.2", so that a test or a benchmark can be a stranger to the player on 127.0.0.1.
class LoopbackCaller {
public:
    struct Reply {
        /// 0 when no whole answer came.
        int status = 0;
        std::string body;
        /// From the body, when it is a fault.
        std::string code;
    };

    LoopbackCaller(std::string from, const std::string& origin,
                   std::chrono::milliseconds patience = std::chrono::seconds(8));

    /// A connected socket whose reads and writes give up after the patience; -1 when it could not connect.
    int Connect() const;
    /// One request, on a connection of its own.
    Reply Post(const std::string& path, const std::string& body, const std::string& ticket = {}) const;
    /// Reads until the server hangs up or the patience runs out.
    static Reply ReadReply(int socket);
    /// What an answer read whole says; no status when it is not one.
    static Reply ParseReply(const std::string& answer);

    const std::string from;
    const int port;
    const std::chrono::milliseconds patience;
};

}  // namespace vandoria
