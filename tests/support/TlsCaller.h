#pragma once

#include <string>
#include <string_view>

#include "support/LoopbackCaller.h"

typedef struct ssl_st SSL;

namespace vandoria {

/// A TLS connection from a loopback address of the caller's choice that trusts any certificate: a stranger to a server
/// that speaks HTTPS, for its tests and its attackers.
class TlsCaller {
public:
    /// Connects, and leaves the handshake to be made.
    explicit TlsCaller(const LoopbackCaller& caller);
    ~TlsCaller();
    TlsCaller(TlsCaller&& other) noexcept;
    TlsCaller& operator=(TlsCaller&& other) noexcept;

    /// Sends the first message of a handshake, and goes no further.
    void Hello();
    /// Makes the handshake; false when it failed.
    bool Shake();
    /// Sends the bytes in records of `record` bytes each; false once they could not be sent.
    bool Send(std::string_view bytes, size_t record = 16 << 10);
    /// Reads until the server hangs up or the patience runs out.
    LoopbackCaller::Reply ReadReply();

    int socket = -1;
    SSL* tls = nullptr;
};

}  // namespace vandoria
