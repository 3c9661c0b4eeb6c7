#include "SiegeCalls.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Json.h"
#include "platform/online/wire/Operations.h"

namespace vandoria::bench {

LoopbackCaller Caller(const std::string& address, int port) {
    return LoopbackCaller(address, "http://127.0.0.1:" + std::to_string(port), std::chrono::seconds(8));
}

int ConnectOrRest(const LoopbackCaller& caller, const std::function<void(const std::string&)>& tell,
                  const std::string& what, std::chrono::milliseconds rest) {
    const int socket = caller.Connect();
    if (socket >= 0) return socket;
    tell(what);
    std::this_thread::sleep_for(rest);
    return -1;
}

std::string StatusName(const LoopbackCaller::Reply& reply) {
    return reply.status == 0 ? "no answer" : std::to_string(reply.status);
}

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t part = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (part <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(part));
    }
    return true;
}

std::string TicketOf(const std::string& address, int port, const std::string& device) {
    const auto reply = Caller(address, port)
                           .Post(std::string(online::kOperationsPath) + online::LoginRequest::kName,
                                 ToJson(online::LoginRequest{.id = device, .info = {}}));
    return TryFromJson<online::LoginResult>(reply.body).value_or(online::LoginResult{}).ticket;
}

void AskWithoutReading(const UnreadAsking& asking, const std::atomic<bool>& stop,
                       const std::function<void(const std::string&)>& tell) {
    std::vector<int> sockets(asking.connections, -1);
    while (!stop) {
        for (int& socket : sockets) {
            if (socket >= 0) {
                char nothing;
                const ssize_t got = recv(socket, &nothing, 1, MSG_DONTWAIT | MSG_PEEK);
                if (got != 0 && !(got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) continue;
                tell(asking.name + " closed");
                close(std::exchange(socket, -1));
            }
            socket = Caller(asking.address, asking.port).Connect();
            if (socket < 0) continue;
            const int small = 4096;
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            if (!SendAll(socket, asking.request)) close(std::exchange(socket, -1));
            tell(asking.name + " asked");
        }
        std::this_thread::sleep_for(asking.round);
    }
    for (const int socket : sockets) {
        if (socket >= 0) close(socket);
    }
}

}  // namespace vandoria::bench
