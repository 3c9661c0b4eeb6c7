#include "SiegeGate.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/LoopbackCaller.h"
#include "support/TlsCaller.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStallingAddresses = 40;
constexpr int kStalledPerAddress = 25;
constexpr int kThinConnections = 32;
constexpr int kDrippingAddresses = 32;
constexpr int kDripsPerAddress = 31;
/// 550 KB a second over all the drips.
constexpr auto kDripRound = std::chrono::microseconds(1'000'000 * kDrippingAddresses * kDripsPerAddress / 550'000);
constexpr auto kPatience = 8s;

/// Whether the server has closed a connection whose bytes the caller no longer reads as they are meant: it throws away
/// what has come.
bool HasClosed(int socket) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) continue;
        return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

/// Holds connections that sent a hello and nothing more, and opens another as each is dropped.
void StallHandshakes(const FrontSiege& siege, const std::string& address) {
    const LoopbackCaller caller(address, siege.tlsOrigin, kPatience);
    std::vector<TlsCaller> held;
    while (!siege.stop) {
        std::erase_if(held, [&](const TlsCaller& stalled) {
            const bool closed = HasClosed(stalled.socket);
            if (closed) siege.tell("stalled handshake dropped");
            return closed;
        });
        while (held.size() < kStalledPerAddress && !siege.stop) {
            held.emplace_back(caller).Hello();
            if (held.back().socket < 0) siege.tell("stalled handshake not connected");
        }
        std::this_thread::sleep_for(100ms);
    }
}

/// Sends a head that never ends, a byte a record, as fast as the server takes them, and begins again when dropped.
void SendThinRecords(const FrontSiege& siege, const std::string& address) {
    const LoopbackCaller caller(address, siege.tlsOrigin, kPatience);
    const std::string head = "POST /api/ping HTTP/1.1\r\nX-Padding: ";
    while (!siege.stop) {
        TlsCaller thin(caller);
        if (!thin.Shake()) {
            siege.tell("thin records not connected");
            std::this_thread::sleep_for(100ms);
            continue;
        }
        bool taken = thin.Send(head, 1);
        while (taken && !siege.stop) taken = thin.Send("x", 1);
        if (!taken) siege.tell("thin records dropped");
    }
}

/// A connection that sends a head a byte at a time, each in a segment of its own.
struct Drip {
    int socket = -1;
    size_t sent = 0;
};

/// Drips heads on connections of one address, and opens another as each is dropped or answered.
void DripHeads(const FrontSiege& siege, const std::string& address) {
    const LoopbackCaller caller(address, "http://127.0.0.1:" + std::to_string(siege.port), kPatience);
    const std::string head = "GET /api/ping HTTP/1.1\r\nX-Padding: ";
    std::vector<Drip> drips(kDripsPerAddress);
    for (auto next = Clock::now(); !siege.stop; next += kDripRound) {
        for (Drip& drip : drips) {
            if (drip.socket >= 0 && HasClosed(drip.socket)) {
                siege.tell("drip dropped");
                close(std::exchange(drip.socket, -1));
            }
            if (drip.socket < 0) {
                drip = {caller.Connect(), 0};
                const int on = 1;
                setsockopt(drip.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            }
            const char byte = drip.sent < head.size() ? head[drip.sent] : 'x';
            if (drip.socket >= 0 && send(drip.socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++drip.sent;
        }
        std::this_thread::sleep_until(next + kDripRound);
    }
    for (const Drip& drip : drips) {
        if (drip.socket >= 0) close(drip.socket);
    }
}

}  // namespace

void AttackGate(const FrontSiege& siege, const std::function<void(std::function<void()>)>& start) {
    for (int i = 0; i < kStallingAddresses; ++i) {
        start([&siege, i] { StallHandshakes(siege, fmt::format("127.0.6.{}", i + 1)); });
    }
    for (int i = 0; i < kThinConnections; ++i) start([&siege] { SendThinRecords(siege, "127.0.6.100"); });
    for (int i = 0; i < kDrippingAddresses; ++i) {
        start([&siege, i] { DripHeads(siege, fmt::format("127.0.7.{}", i + 1)); });
    }
}

}  // namespace vandoria::bench
