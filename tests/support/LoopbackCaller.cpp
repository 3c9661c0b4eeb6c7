/*
 * Sends a single HTTP request over a plain socket and turns the raw answer into a status, a body
 * and a fault code. Post connects, writes the request and hands the socket to ReadReply, which
 * collects bytes until the connection ends and passes them to ParseReply. A failure on the way
 * shows up as a reply with status 0, not as an exception.
 */
#include "support/LoopbackCaller.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Json.h"
#include "platform/online/wire/Operations.h"

namespace vandoria {

LoopbackCaller::LoopbackCaller(std::string from, const std::string& origin, std::chrono::milliseconds patience)
    : from(std::move(from)), port(std::stoi(origin.substr(origin.rfind(':') + 1))), patience(patience) {}

int LoopbackCaller::Connect() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Splits the patience into seconds and microseconds: 1500 ms becomes 1 and 500,000. The limit
    // applies to each single call on the socket.
    const timeval wait{patience.count() / 1000, patience.count() % 1000 * 1000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);

    // The local port stays 0, so the system picks a free one and only the address is fixed.
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

LoopbackCaller::Reply LoopbackCaller::Post(const std::string& path, const std::string& body,
                                           const std::string& ticket) const {
    const int socket = Connect();
    if (socket < 0) return {};
    // The header brings its own line end, so without a ticket the blank line that closes the head
    // still follows directly.
    const std::string bearer = ticket.empty() ? "" : "Authorization: Bearer " + ticket + "\r\n";
    const std::string request = fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n{}\r\n{}",
        path, port, body.size(), bearer, body);
    // send may take only part of the request, so the rest is offered again. MSG_NOSIGNAL turns a
    // closed connection into an error instead of a SIGPIPE that would end the process.
    for (size_t sent = 0; sent < request.size();) {
        const ssize_t part = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (part <= 0) break;
        sent += part;
    }
    Reply reply = ReadReply(socket);
    close(socket);
    return reply;
}

LoopbackCaller::Reply LoopbackCaller::ReadReply(int socket) {
    std::string answer;
    char buffer[16384];
    for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    return ParseReply(answer);
}

LoopbackCaller::Reply LoopbackCaller::ParseReply(const std::string& answer) {
    const size_t head = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || head == std::string::npos) return {};
    // "HTTP/1.1 " is nine characters long, so the number starts at index 9, and the body starts
    // after the four characters of the blank line.
    Reply reply{std::atoi(answer.c_str() + 9), answer.substr(head + 4)};
    if (reply.status != 200) reply.code = TryFromJson<online::Fault>(reply.body).value_or(online::Fault{}).code;
    return reply;
}

}  // namespace vandoria
