#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include <sys/types.h>

#include "Benchmarks.h"

namespace vandoria::bench {

/// Attacks on the HTTP front, from 127.0.3.x to 127.0.5.x: bodies and heads that announce 8 MB, slow readers of a large
/// picture, and a flood of TLS handshakes on a second server that speaks HTTPS.
struct FrontSiege {
    int port = 0;
    /// The server that speaks HTTPS, and the certificate that a real player trusts it by.
    std::string tlsOrigin;
    std::string certificate;
    const std::atomic<bool>& stop;
    /// Counts what an attacker saw; any thread may call it.
    std::function<void(const std::string&)> tell;

    /// Runs each attacker through `start`, which gives it a thread.
    void Attack(const std::function<void(std::function<void()>)>& start) const;
    /// A real player's pings over TLS, on the connections that his client keeps, until `stop` or for `most` at most:
    /// their median and p99 in milliseconds.
    Figures PingOverTls(std::chrono::seconds most) const;
};

/// Makes a self-signed certificate for 127.0.0.1 and its key in `folder`: "certificate.pem" and "key.pem".
void MakeCertificate(const std::string& folder);

/// The most memory the process has held, in MB, so far.
long PeakMegabytes(pid_t process);

}  // namespace vandoria::bench
