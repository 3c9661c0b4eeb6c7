#include "server/api/Gate.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "server/api/Messages.h"

namespace vandoria::server {

using Clock = std::chrono::steady_clock;

namespace {

/// A head longer than this is handed on as it is, for the library to refuse.
constexpr size_t kLongestHead = 16 << 10;
constexpr int kLongestPoll = 1000;
/// How long a refused caller's request is read and thrown away, so that closing does not cut off the refusal.
constexpr auto kLingering = std::chrono::seconds(1);

/// The answer for when no more can be taken, whole.
const std::string& BusyAnswer() {
    static const std::string answer = [] {
        const std::string body = Response::Of(Busy()).body;
        return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }();
    return answer;
}

std::string AddressOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    }
    return text;
}

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

/// Where the line of the field begins, and the field's value; nothing when the head has no such field.
std::optional<std::pair<size_t, std::string_view>> FindField(std::string_view head, std::string_view name) {
    for (size_t line = head.find("\r\n"); line != std::string_view::npos; line = head.find("\r\n", line + 2)) {
        const std::string_view rest = head.substr(line + 2);
        const std::string_view field = rest.substr(0, rest.find("\r\n"));
        const size_t colon = field.find(':');
        if (colon != std::string_view::npos && ToLower(field.substr(0, colon)) == name) {
            return std::pair(line + 2, Trim(field.substr(colon + 1)));
        }
    }
    return std::nullopt;
}

/// A caller who hangs up must not end the process: writing to him fails instead. TLS writes without asking not to be
/// signalled, so the threads that write block the signal.
void BlockHangUpSignal() {
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &hangUp, nullptr);
}

/// The body's announced length; 0 when there is none, or none that can be read.
size_t AnnouncedLength(std::string_view head) {
    const auto field = FindField(head, "content-length");
    return field ? static_cast<size_t>(std::max(0, ParseInt(field->second).value_or(0))) : 0;
}

}  // namespace

/// One connection, from its acceptance until it is closed.
struct Link {
    enum class Progress { Partial, Whole, Broken };

    Link(int socket, SSL_CTX* tls, const FrontLimits& limits) : socket(socket), tls(tls ? SSL_new(tls) : nullptr) {
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size);
        peer = AddressOf(address);
        peerPort = PortOf(address);
        deadline = Clock::now() + std::chrono::seconds(limits.requestSeconds);
        bytesPerSecond = limits.bytesPerSecond;
        if (this->tls) {
            SSL_set_fd(this->tls, socket);
            SSL_set_accept_state(this->tls);
        }
    }

    ~Link() {
        if (tls) {
            if (SSL_is_init_finished(tls)) SSL_shutdown(tls);
            SSL_free(tls);
        }
        shutdown(socket, SHUT_WR);
        close(socket);
    }

    /// Reads what has come, without waiting.
    Progress Receive() {
        wantsToWrite = false;
        if (tls && !SSL_is_init_finished(tls)) {
            const int result = SSL_do_handshake(tls);
            if (result != 1 && !MayGoOn(result)) return Progress::Broken;
            if (result != 1) return Progress::Partial;
        }
        char buffer[16 << 10];
        for (;;) {
            const ssize_t got = tls ? SSL_read(tls, buffer, sizeof buffer) : recv(socket, buffer, sizeof buffer, 0);
            if (got > 0) {
                received.append(buffer, got);
                if (IsWhole()) return Progress::Whole;
                continue;
            }
            if (tls ? MayGoOn(static_cast<int>(got)) : got < 0 && (errno == EAGAIN || errno == EINTR)) break;
            return Progress::Broken;
        }
        return IsWhole() ? Progress::Whole : Progress::Partial;
    }

    bool IsWhole() {
        if (!expected) {
            const size_t head = received.find("\r\n\r\n");
            if (head == std::string::npos) return received.size() > kLongestHead;
            const size_t length = AnnouncedLength(std::string_view(received).substr(0, head));
            // The library refuses a body that is too large before it reads any of it.
            expected = head + 4 + (length > kLargestRequest ? 0 : length);
            deadline += std::chrono::seconds(length / bytesPerSecond);
            ContinueWhenAsked(head);
        }
        return received.size() >= *expected;
    }

    /// A caller who waits to be told to send the body is told here, since the body is read here.
    void ContinueWhenAsked(size_t head) {
        const auto expect = FindField(std::string_view(received).substr(0, head), "expect");
        if (!expect || ToLower(expect->second) != "100-continue") return;
        const size_t line = expect->first;
        const size_t length = received.find("\r\n", line) + 2 - line;
        received.erase(line, length);
        *expected -= length;
        if (received.size() < *expected) {
            constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            Send(kContinue.data(), kContinue.size(), Clock::now());
        }
    }

    /// Reads what has come and throws it away.
    Progress Drain() {
        char buffer[4096];
        for (;;) {
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got > 0) continue;
            return got < 0 && (errno == EAGAIN || errno == EINTR) ? Progress::Partial : Progress::Broken;
        }
    }

    /// Whether a TLS call that did not finish may be tried again once the socket is ready.
    bool MayGoOn(int result) {
        const int fault = SSL_get_error(tls, result);
        wantsToWrite = fault == SSL_ERROR_WANT_WRITE;
        return fault == SSL_ERROR_WANT_READ || fault == SSL_ERROR_WANT_WRITE;
    }

    /// Sends all of it unless the caller takes longer than the deadline to read it.
    ssize_t Send(const char* data, size_t size, Clock::time_point until) {
        size_t sent = 0;
        while (sent < size) {
            const ssize_t part = tls ? SSL_write(tls, data + sent, static_cast<int>(size - sent))
                                     : ::send(socket, data + sent, size - sent, MSG_NOSIGNAL);
            if (part > 0) {
                sent += part;
                continue;
            }
            const bool blocked = tls ? MayGoOn(static_cast<int>(part)) : errno == EAGAIN || errno == EINTR;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (!blocked || left <= 0) return -1;
            const bool reads = tls && !wantsToWrite;
            pollfd ready{.fd = socket, .events = static_cast<short>(reads ? POLLIN : POLLOUT)};
            poll(&ready, 1, static_cast<int>(std::min<long>(left, kLongestPoll)));
        }
        return static_cast<ssize_t>(size);
    }

    const int socket;
    SSL* const tls;
    std::string peer;
    int peerPort = 0;
    Clock::time_point deadline;
    size_t bytesPerSecond = 1;
    std::string received;
    /// Known once the head has come.
    std::optional<size_t> expected;
    bool wantsToWrite = false;
    /// Turned away at the door, and only drained until it closes.
    bool refused = false;
};

namespace {

/// A whole request for the library to read, and the way back.
class LinkStream : public httplib::Stream {
public:
    LinkStream(Link& link, std::chrono::seconds answerTime) : link(link), until(Clock::now() + answerTime) {}

    bool is_readable() const override { return position < link.received.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* ptr, size_t size) override {
        const size_t count = std::min(size, link.received.size() - position);
        std::memcpy(ptr, link.received.data() + position, count);
        position += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override { return link.Send(ptr, size, until); }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = link.peer;
        port = link.peerPort;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        getsockname(link.socket, reinterpret_cast<sockaddr*>(&address), &size);
        ip = AddressOf(address);
        port = PortOf(address);
    }

    socket_t socket() const override { return link.socket; }

private:
    Link& link;
    const Clock::time_point until;
    size_t position = 0;
};

}  // namespace

Gate::Gate(const FrontLimits& limits, SSL_CTX* tls, std::function<void(httplib::Stream&)> serve)
    : limits(limits), tls(tls), serve(std::move(serve)) {
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    for (int i = 0; i < limits.workers; ++i) workers.emplace_back(&Gate::Work, this);
    reader = std::jthread(std::bind_front(&Gate::Read, this));
}

Gate::~Gate() {
    reader.request_stop();
    [[maybe_unused]] const ssize_t woken = write(wake[1], "", 1);
    reader.join();
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    queued.notify_all();
    for (std::thread& worker : workers) worker.join();
    close(wake[0]);
    close(wake[1]);
}

void Gate::Admit(int socket) {
    auto link = std::make_unique<Link>(socket, tls, limits);
    bool lingers = false;
    {
        const std::scoped_lock lock(mutex);
        int& fromThere = openByAddress[link->peer];
        if (open < limits.connections && fromThere < limits.connectionsPerAddress) {
            ++open;
            ++fromThere;
            arriving.push_back(std::move(link));
        } else {
            if (fromThere == 0) openByAddress.erase(link->peer);
            lingers = lingering < limits.connections;
            lingering += lingers;
        }
    }
    if (link) {
        // Said in plain text even to a caller who wants TLS, since the cost of a handshake is what is being saved.
        link->refused = true;
        if (!tls) link->Send(BusyAnswer().data(), BusyAnswer().size(), Clock::now());
        shutdown(socket, SHUT_WR);
        if (!lingers) return;
        link->deadline = Clock::now() + kLingering;
        const std::scoped_lock lock(mutex);
        arriving.push_back(std::move(link));
    }
    [[maybe_unused]] const ssize_t woken = write(wake[1], "", 1);
}

void Gate::Read(std::stop_token stop) {
    BlockHangUpSignal();
    std::vector<std::unique_ptr<Link>> links;
    std::vector<pollfd> ready;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex);
            for (auto& link : arriving) links.push_back(std::move(link));
            arriving.clear();
        }
        ready.assign(1, {.fd = wake[0], .events = POLLIN});
        auto soonest = Clock::now() + std::chrono::milliseconds(kLongestPoll);
        for (const auto& link : links) {
            ready.push_back({.fd = link->socket, .events = static_cast<short>(link->wantsToWrite ? POLLOUT : POLLIN)});
            soonest = std::min(soonest, link->deadline);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
        poll(ready.data(), ready.size(), static_cast<int>(std::max<long>(0, wait)));

        char drained[64];
        while (read(wake[0], drained, sizeof drained) > 0) {
        }
        const auto now = Clock::now();
        for (size_t i = links.size(); i-- > 0;) {
            Link& link = *links[i];
            const auto progress = !ready[i + 1].revents ? Link::Progress::Partial
                                  : link.refused        ? link.Drain()
                                                        : link.Receive();
            if (progress == Link::Progress::Partial && now < link.deadline) continue;

            std::unique_ptr<Link> done = std::move(links[i]);
            links[i] = std::move(links.back());
            links.pop_back();
            if (progress == Link::Progress::Whole) {
                Hand(std::move(done));
            } else {
                Drop(std::move(done));
            }
        }
    }
    for (auto& link : links) Drop(std::move(link));
    const std::scoped_lock lock(mutex);
    arriving.clear();
}

void Gate::Hand(std::unique_ptr<Link> link) {
    {
        const std::scoped_lock lock(mutex);
        if (whole.size() < static_cast<size_t>(limits.waiting)) {
            whole.push_back(std::move(link));
            queued.notify_one();
            return;
        }
    }
    link->Send(BusyAnswer().data(), BusyAnswer().size(), Clock::now());
    Drop(std::move(link));
}

void Gate::Drop(std::unique_ptr<Link> link) {
    const std::scoped_lock lock(mutex);
    if (link->refused) {
        --lingering;
    } else {
        --open;
        if (--openByAddress[link->peer] == 0) openByAddress.erase(link->peer);
    }
    link.reset();
}

void Gate::Work() {
    BlockHangUpSignal();
    for (;;) {
        std::unique_ptr<Link> link;
        {
            std::unique_lock lock(mutex);
            queued.wait(lock, [this] { return closing || !whole.empty(); });
            if (whole.empty()) return;
            link = std::move(whole.front());
            whole.pop_front();
        }
        LinkStream stream(*link, std::chrono::seconds(limits.answerSeconds));
        try {
            serve(stream);
        } catch (const std::exception& error) {
            Log::Error("A request went unanswered: {}", error.what());
        }
        Drop(std::move(link));
    }
}

}  // namespace vandoria::server
