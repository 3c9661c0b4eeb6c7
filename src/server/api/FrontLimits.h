#pragma once

namespace vandoria::server {

/// How much of the HTTP front and of the password logins one caller can take, so that no one takes them all.
/// Each field is a setting, declared with its least value in `Limits` (server/Limits.cpp).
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
    /// body; 0 would refuse every upload, so it is not allowed. The defaults leave room for 16 of the largest at once,
    /// 4 of them from one address.
    int bufferedBytes = 128 << 20;
    int bufferedBytesPerAddress = 32 << 20;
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
};

}  // namespace vandoria::server
