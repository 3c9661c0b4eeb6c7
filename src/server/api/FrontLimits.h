#pragma once

#include <stdexcept>
#include <string>

namespace vandoria::server {

/// How much of the HTTP front and of the password logins one caller can take, so that no one takes them all.
struct FrontLimits {
    /// Connections open at once from one address, and from everyone. Past either, a new one is closed at once.
    int connectionsPerAddress = 32;
    int connections = 1000;
    /// A request has this long to arrive whole from the moment its connection opens, and a second more for each
    /// `bytesPerSecond` of its body as they come: announcing a body buys nothing, and sending slowly does not buy more.
    int requestSeconds = 10;
    int bytesPerSecond = 64 << 10;
    /// To send an answer to a caller who reads it. A slow reader holds no worker, only his answer's bytes.
    int answerSeconds = 30;
    /// Bytes held at once for bodies being read and answers being sent, from everyone and from one address. Each body
    /// or answer over 64 KB takes its room; without room a new one is answered 503. Least value 8 MB, the largest
    /// body; 0 would refuse every upload, so it is not allowed. The defaults leave room for 32 of the largest at once,
    /// 8 of them from one address.
    int bufferedBytes = 256 << 20;
    int bufferedBytesPerAddress = 64 << 20;
    /// Threads that make TLS handshakes, so that a flood of them does not hold up requests on connections already
    /// made. Least value 1; 0 would make none, and is not allowed.
    int handshakeThreads = 2;
    /// Requests answered at once, and whole requests that may wait for their turn. Past them the answer is 503.
    int workers = 16;
    int waiting = 64;

    /// Passwords hashed or checked at once, and those that may wait for their turn. Past them the answer is 503.
    int passwordChecks = 2;
    int passwordWaiting = 4;
    /// After this many wrong passwords from one address, or for one e-mail, the next try has to wait a second, and
    /// each failure after it doubles the wait, up to `longestBackOffSeconds`. Silence as long forgets them.
    int freeFailures = 5;
    int longestBackOffSeconds = 900;
    /// Accounts made from one address within an hour.
    int accountsPerAddressHourly = 50;

    /// Throws, naming the setting, when a value would refuse everyone or cannot be meant.
    void Check() const {
        const auto require = [](int value, int least, const char* setting) {
            if (value < least) {
                throw std::runtime_error(std::string("--") + setting + " should be at least " + std::to_string(least) +
                                         ", not " + std::to_string(value));
            }
        };
        require(connectionsPerAddress, 1, "connections-per-address");
        require(connections, 1, "connections");
        require(requestSeconds, 1, "request-seconds");
        require(bytesPerSecond, 1, "request-bytes-per-second");
        require(answerSeconds, 1, "answer-seconds");
        require(bufferedBytes, 8 << 20, "buffered-bytes");
        require(bufferedBytesPerAddress, 8 << 20, "buffered-bytes-per-address");
        require(handshakeThreads, 1, "handshake-threads");
        require(workers, 1, "workers");
        require(waiting, 0, "waiting-requests");
        require(passwordChecks, 0, "password-checks");
        require(passwordWaiting, 0, "waiting-password-checks");
        require(freeFailures, 0, "free-password-failures");
        require(longestBackOffSeconds, 1, "longest-password-back-off");
        require(accountsPerAddressHourly, 0, "accounts-per-address-hourly");
    }
};

}  // namespace vandoria::server
