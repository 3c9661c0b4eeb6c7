/*
 * Drives one non-blocking connection through its stages. Each call does what the socket allows at
 * that moment and returns Partial when it must be tried again, while `Events` tells the thread
 * which readiness to wait for. `Shake` leads to the head, `Answer` stores the bytes that
 * `SendSome` then writes over several turns, and afterwards the connection is either renewed for
 * another request or lingers while `Drain` discards input. TLS and plain sockets share these
 * paths, with `flipped` recording when TLS needs the opposite direction.
 */
#include "server/api/Link.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/api/Messages.h"

namespace vandoria::server {

namespace {

/// What an answer may send each time its thread comes to it, so that a fast reader of a large one takes his turn.
constexpr size_t kMostSentAtOnce = 256 << 10;

std::string_view ReasonOf(Status status) {
    switch (status) {
        case Status::BadRequest: return "Bad Request";
        case Status::Unauthorized: return "Unauthorized";
        case Status::NotFound: return "Not Found";
        case Status::TooLarge: return "Payload Too Large";
        case Status::Unavailable: return "Service Unavailable";
        default: return "Refused";
    }
}

SocketEnd EndOf(const sockaddr_storage& address) {
    // Starts empty, so an address that cannot be converted yields an empty text.
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& ip4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ip4.sin_addr, text, sizeof text);
        return {text, ntohs(ip4.sin_port)};
    }
    if (address.ss_family == AF_INET6) {
        const auto& ip6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ip6.sin6_addr, text, sizeof text);
        return {text, ntohs(ip6.sin6_port)};
    }
    return {};
}

}  // namespace

SocketEnd PeerOf(int socket) {
    // Zeroed, so that if the call below fails the family matches neither IP version and the result
    // is an empty address with port 0.
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return EndOf(address);
}

SocketEnd LocalOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return EndOf(address);
}

std::string WholeAnswer(const Refusal& refusal) {
    // Built first because Content-Length must give the body's exact size in bytes.
    const std::string body = Response::Of(refusal).body;
    const int status = static_cast<int>(refusal.status);
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nX-Content-Type-Options: nosniff\r\nContent-Length: "
        "{}\r\nConnection: close\r\n\r\n{}",
        status, ReasonOf(refusal.status), body.size(), body);
}

const std::string& BusyAnswer() {
    static const std::string answer = WholeAnswer(Busy());
    return answer;
}

Link::Link(int socket, SSL_CTX* tls, const FrontLimits& limits) : socket(socket), tls(tls ? SSL_new(tls) : nullptr) {
    // The loops in `SendSome` and `Drain` end on a call that would block; on a blocking socket
    // they would hold up the thread's other connections.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    SocketEnd end = PeerOf(socket);
    peer = std::move(end.address);
    peerPort = end.port;
    deadline = Clock::now() + std::chrono::seconds(limits.requestSeconds);
    bytesPerSecond = limits.bytesPerSecond;
    if (this->tls) {
        SSL_set_fd(this->tls, socket);
        SSL_set_accept_state(this->tls);
        Become(Stage::Handshake);
    }
}

Link::~Link() {
    if (tls) {
        if (SSL_is_init_finished(tls)) SSL_shutdown(tls);
        SSL_free(tls);
        // Errors left by the shutdown would otherwise stay in the thread's queue and mislead
        // `SSL_get_error` for another connection.
        ERR_clear_error();
    }
    shutdown(socket, SHUT_WR);
    close(socket);
}

uint32_t Link::Events() const {
    const bool writes = stage == Stage::Answering;
    // Answering normally waits to write and every other stage to read; `flipped` inverts either.
    // An answer whose TLS write needs input first gives true != true, hence EPOLLIN.
    return writes != flipped ? EPOLLOUT : EPOLLIN;
}

bool Link::HasMore() const {
    if (stage != Stage::Head && stage != Stage::Body) return false;
    // Epoll reports only what is still in the socket. Bytes carried over from the last request, or
    // already decrypted inside TLS, would wait there unnoticed.
    return carried > 0 || (tls && SSL_pending(tls) > 0);
}

void Link::Become(Stage next) {
    stage = next;
    // While Checking, Serving or Answering, a connection may not be dropped to make way for a
    // newcomer.
    evictable = next == Stage::Handshake || next == Stage::Head || next == Stage::Body || next == Stage::Lingering;
}

bool Link::HasHello() const {
    char first;
    // No bytes read by TLS yet means the handshake has not begun. Peeking leaves the byte in the
    // socket for `Shake` to read.
    return BIO_number_read(SSL_get_rbio(tls)) == 0 && recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
}

Link::Progress Link::Shake() {
    const int result = SSL_do_handshake(tls);
    if (result != 1) return MayGoOn(result, false) ? Progress::Partial : Progress::Broken;
    // `IsThin` subtracts this, so that handshake bytes do not count against the caller's share of
    // request bytes.
    sealedAtHandshake = BIO_number_read(SSL_get_rbio(tls));
    Become(Stage::Head);
    return Progress::Whole;
}

void Link::Answer(std::string bytes, bool wholeRequest, std::chrono::seconds time, std::string body) {
    answer = std::move(bytes);
    answerBody = std::move(body);
    readWhole = wholeRequest;
    Become(Stage::Answering);
    // Replaces the reading deadline; `sent` is left alone, and must be 0 here, as the constructor
    // and `Renew` leave it.
    deadline = Clock::now() + time;
}

Link::Progress Link::SendSome() {
    flipped = false;
    // Checked before each piece of at most 16 KiB, so a 1 MiB answer that the socket takes at full
    // speed needs four turns of 256 KiB.
    const size_t most = sent + kMostSentAtOnce;
    for (std::string_view rest = Unsent(); !rest.empty(); rest = Unsent()) {
        if (sent >= most) return Progress::Partial;
        // After a TLS write that would block, OpenSSL expects the same bytes again. `sent` moves
        // only on success, so the next turn offers the same piece.
        const size_t size = std::min(kPiece, rest.size());
        const ssize_t part =
            tls ? SSL_write(tls, rest.data(), static_cast<int>(size)) : ::send(socket, rest.data(), size, MSG_NOSIGNAL);
        if (part > 0) {
            sent += static_cast<size_t>(part);
            continue;
        }
        return (tls ? MayGoOn(static_cast<int>(part), true) : WouldBlock()) ? Progress::Partial : Progress::Broken;
    }
    return Progress::Whole;
}

std::string_view Link::Unsent() const {
    if (sent < answer.size()) return std::string_view(answer).substr(sent);
    // `sent` counts across both strings: with a 200-byte head and 1200 sent, the body goes on from
    // byte 1000. The bound keeps `substr` from throwing.
    return std::string_view(answerBody).substr(std::min(sent - answer.size(), answerBody.size()));
}

void Link::Renew(const FrontLimits& limits) {
    ++answered;
    // Swapping with a fresh string gives the memory back, which `clear` need not do, so an idle
    // connection does not keep its last large answer.
    for (std::string* bytes : {&ticket, &answer, &answerBody}) std::string().swap(*bytes);
    received = std::move(following);
    following.clear();
    // Makes `Receive` examine these bytes before it reads the socket; a pipelined request may
    // already be whole. `plainRead` is not reset, since `IsThin` measures the whole connection.
    carried = received.size();
    headSize = length = sent = drained = 0;
    expected.reset();
    partReads = 0;
    keepAlive = false;
    flipped = false;
    deadline = Clock::now() + std::chrono::seconds(limits.requestSeconds);
    Become(Stage::Head);
}

void Link::SendAtOnce(std::string_view bytes) {
    if (tls) {
        SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
        ERR_clear_error();
    } else {
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

void Link::Linger() {
    if (tls && SSL_is_init_finished(tls)) SSL_shutdown(tls);
    ERR_clear_error();
    // Ends only the sending side: the caller sees the answer's end while `Drain` can still read.
    shutdown(socket, SHUT_WR);
    Become(Stage::Lingering);
    flipped = false;
    deadline = Clock::now() + kLingering;
}

void Link::Refuse() {
    Become(Stage::Lingering);
    deadline = Clock::now() + kLingering;
}

Link::Progress Link::Drain() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        // `drained` adds up over calls, so the 64 KiB limit holds for the whole lingering. Passing
        // it, or the caller closing, ends in Broken.
        if (got > 0 && (drained += static_cast<size_t>(got)) <= kSmallest) continue;
        return got < 0 && WouldBlock() ? Progress::Partial : Progress::Broken;
    }
}

bool Link::WouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

bool Link::MayGoOn(int result, bool writing) {
    // Must come before the queue is cleared, because it reads that queue to classify the result.
    const int fault = SSL_get_error(tls, result);
    // The thread's queue of errors is shared by all its connections: what this one left must not fail the next.
    ERR_clear_error();
    // A read that wants to write, or a write that wants to read, sets this; wanting its own
    // direction clears it.
    flipped = fault == (writing ? SSL_ERROR_WANT_READ : SSL_ERROR_WANT_WRITE);
    return fault == SSL_ERROR_WANT_READ || fault == SSL_ERROR_WANT_WRITE;
}

}  // namespace vandoria::server
