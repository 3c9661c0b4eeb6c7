#include "server/api/Gate.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/err.h>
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
/// Bodies and answers up to this size need no room in the budget: the connection limits bound them well enough, and a
/// player's everyday requests are never turned away for want of room.
constexpr size_t kSmallest = 64 << 10;
constexpr size_t kPiece = 16 << 10;
constexpr int kLongestPoll = 1000;
/// How long a refused caller's request is read and thrown away, so that closing does not cut off the refusal.
constexpr auto kLingering = std::chrono::seconds(1);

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

/// The answer for a request refused before it was read, whole.
std::string WholeAnswer(const Refusal& refusal) {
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

std::optional<std::string_view> HeadField(std::string_view head, std::string_view name) {
    const auto field = FindField(head, name);
    if (!field) return std::nullopt;
    return field->second;
}

/// One connection, from its acceptance until it is closed. It belongs to one thread at a time.
struct Link {
    enum class Stage { Handshake, Head, Checking, Body, Serving, Answering, Lingering };
    enum class Progress { Partial, Headed, Whole, Broken };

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
            stage = Stage::Handshake;
        }
    }

    ~Link() {
        if (tls) {
            if (SSL_is_init_finished(tls)) SSL_shutdown(tls);
            SSL_free(tls);
            ERR_clear_error();
        }
        shutdown(socket, SHUT_WR);
        close(socket);
    }

    /// What to wait for before it can go on.
    short Events() const {
        const bool writes = stage == Stage::Answering;
        return writes != flipped ? POLLOUT : POLLIN;
    }

    /// Goes on with the handshake, without waiting.
    Progress Shake() {
        const int result = SSL_do_handshake(tls);
        if (result == 1) return Progress::Whole;
        return MayGoOn(result, false) ? Progress::Partial : Progress::Broken;
    }

    /// Reads what has come of the head, or of the body it announced, without waiting.
    Progress Receive() {
        flipped = false;
        char buffer[kPiece];
        for (;;) {
            const size_t wanted = stage == Stage::Head ? std::min(kPiece, kLongestHead + 1 - received.size())
                                                       : std::min(kPiece, *expected - received.size());
            if (wanted == 0) return Progress::Whole;
            const ssize_t got = tls ? SSL_read(tls, buffer, static_cast<int>(wanted)) : recv(socket, buffer, wanted, 0);
            if (got > 0) {
                received.append(buffer, got);
                if (stage == Stage::Head) {
                    if (received.find("\r\n\r\n") != std::string::npos) return Progress::Headed;
                    if (received.size() > kLongestHead) {
                        expected = received.size();
                        return Progress::Whole;
                    }
                    continue;
                }
                Credit(static_cast<size_t>(got));
                if (received.size() >= *expected) return Progress::Whole;
                continue;
            }
            if (tls ? MayGoOn(static_cast<int>(got), false) : got < 0 && (errno == EAGAIN || errno == EINTR)) {
                return Progress::Partial;
            }
            return Progress::Broken;
        }
    }

    /// Each byte of the body that has come buys time for the next, at the slowest rate allowed for.
    void Credit(size_t bytes) {
        deadline += std::chrono::nanoseconds(static_cast<int64_t>(bytes) * 1'000'000'000 / bytesPerSecond);
    }

    /// Looks at a head that has come whole: the request is whole, or its body is yet to be read.
    bool Headed() {
        headSize = received.find("\r\n\r\n") + 4;
        length = AnnouncedLength(Head());
        expected = headSize + length;
        if (received.size() < *expected) return false;
        // Nobody waits to be told to go on with what has come.
        ForgetExpectation();
        return true;
    }

    std::string_view Head() const { return std::string_view(received).substr(0, headSize); }

    /// Begins to read the body.
    void ReadBody() {
        stage = Stage::Body;
        received.reserve(*expected);
        Credit(received.size() - headSize);
        ContinueWhenAsked();
    }

    /// A caller who waits to be told to send the body is told here, since the body is read here.
    void ContinueWhenAsked() {
        if (!ForgetExpectation()) return;
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        SendAtOnce(kContinue);
    }

    /// Takes "Expect: 100-continue" out of the head, so that the library does not answer it again; false when there
    /// is none.
    bool ForgetExpectation() {
        const auto expect = FindField(Head(), "expect");
        if (!expect || ToLower(expect->second) != "100-continue") return false;
        const size_t line = expect->first;
        const size_t lineLength = received.find("\r\n", line) + 2 - line;
        received.erase(line, lineLength);
        headSize -= lineLength;
        *expected -= lineLength;
        return true;
    }

    /// Sends the answer once the request has been read: `whole` says whether it has been read to its end.
    void Answer(std::string bytes, bool wholeRequest, std::chrono::seconds time) {
        answer = std::move(bytes);
        readWhole = wholeRequest;
        stage = Stage::Answering;
        deadline = Clock::now() + time;
    }

    /// Writes what the caller takes of the answer, without waiting.
    Progress SendSome() {
        flipped = false;
        while (sent < answer.size()) {
            const size_t size = std::min(kPiece, answer.size() - sent);
            const ssize_t part = tls ? SSL_write(tls, answer.data() + sent, static_cast<int>(size))
                                     : ::send(socket, answer.data() + sent, size, MSG_NOSIGNAL);
            if (part > 0) {
                sent += static_cast<size_t>(part);
                continue;
            }
            if (tls ? MayGoOn(static_cast<int>(part), true) : errno == EAGAIN || errno == EINTR) {
                return Progress::Partial;
            }
            return Progress::Broken;
        }
        return Progress::Whole;
    }

    /// What is small enough for the socket's buffer, sent if it can be at once.
    void SendAtOnce(std::string_view bytes) {
        if (tls) {
            SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
            ERR_clear_error();
        } else {
            ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

    /// Says no more, and reads what the caller still sends until he closes, so that his unread request does not cut
    /// off the answer.
    void Linger() {
        if (tls && SSL_is_init_finished(tls)) SSL_shutdown(tls);
        ERR_clear_error();
        shutdown(socket, SHUT_WR);
        stage = Stage::Lingering;
        flipped = false;
        deadline = Clock::now() + kLingering;
    }

    /// Reads what has come and throws it away, up to what a caller who just sent a small request might still send:
    /// one who goes on sending a body he was refused is cut off.
    Progress Drain() {
        char buffer[4096];
        for (;;) {
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got > 0 && (drained += static_cast<size_t>(got)) <= kSmallest) continue;
            return got < 0 && (errno == EAGAIN || errno == EINTR) ? Progress::Partial : Progress::Broken;
        }
    }

    /// Whether a TLS call that did not finish may be tried again once the socket is ready.
    bool MayGoOn(int result, bool writing) {
        const int fault = SSL_get_error(tls, result);
        // The thread's queue of errors is shared by all its connections: what this one left must not fail the next.
        ERR_clear_error();
        flipped = fault == (writing ? SSL_ERROR_WANT_READ : SSL_ERROR_WANT_WRITE);
        return fault == SSL_ERROR_WANT_READ || fault == SSL_ERROR_WANT_WRITE;
    }

    const int socket;
    SSL* const tls;
    std::string peer;
    int peerPort = 0;
    Stage stage = Stage::Head;
    Clock::time_point deadline;
    size_t bytesPerSecond = 1;
    std::string received;
    size_t headSize = 0;
    size_t length = 0;
    /// Known once the head has come.
    std::optional<size_t> expected;
    /// To be found live before the body is read.
    std::string ticket;
    std::string answer;
    size_t sent = 0;
    /// Whether the request was read to its end, so that the connection can close once the answer is sent.
    bool readWhole = true;
    /// The bytes it holds of the budget.
    size_t held = 0;
    size_t drained = 0;
    /// Whether the last TLS call waits for the other direction than its own.
    bool flipped = false;
    /// Turned away at the door, and only drained until it closes: it is not among the open connections.
    bool refused = false;
    /// Came when all connections were open: it takes the place of one from the address that holds the most, or it is
    /// turned away.
    bool contending = false;
    /// Just handed to this thread, so to be tried before waiting.
    bool fresh = true;
};

namespace {

/// A whole request for the library to read, and its answer, kept for the gate to send.
class LinkStream : public httplib::Stream {
public:
    explicit LinkStream(Link& link) : link(link) {}

    bool is_readable() const override { return position < link.received.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* ptr, size_t size) override {
        const size_t count = std::min(size, link.received.size() - position);
        std::memcpy(ptr, link.received.data() + position, count);
        position += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        link.answer.append(ptr, size);
        return static_cast<ssize_t>(size);
    }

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
    size_t position = 0;
};

void OpenWake(int (&wake)[2]) {
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
}

void Nudge(int (&wake)[2]) {
    [[maybe_unused]] const ssize_t woken = write(wake[1], "", 1);
}

/// Waits for the wake pipe or the links, at most until the soonest deadline.
void Wait(int (&wake)[2], const std::vector<std::unique_ptr<Link>>& links, std::vector<pollfd>& ready) {
    ready.assign(1, {.fd = wake[0], .events = POLLIN});
    auto soonest = Clock::now() + std::chrono::milliseconds(kLongestPoll);
    for (const auto& link : links) {
        ready.push_back({.fd = link->socket, .events = link->Events()});
        soonest = link->fresh ? Clock::now() : std::min(soonest, link->deadline);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
    poll(ready.data(), ready.size(), static_cast<int>(std::max<long>(0, wait)));
    char drained[64];
    while (read(wake[0], drained, sizeof drained) > 0) {
    }
}

/// Takes out the links that have gone elsewhere.
void Sweep(std::vector<std::unique_ptr<Link>>& links) {
    std::erase(links, nullptr);
}

}  // namespace

Gate::Gate(const FrontLimits& limits, SSL_CTX* tls, Doorkeeper doorkeeper)
    : limits(limits), tls(tls), doorkeeper(std::move(doorkeeper)) {
    OpenWake(reader.wake);
    for (int i = 0; i < limits.workers; ++i) workers.emplace_back(&Gate::Work, this);
    reader.thread = std::jthread(std::bind_front(&Gate::Read, this));
    for (int i = 0; tls && i < limits.handshakeThreads; ++i) {
        Loop& loop = *handshakers.emplace_back(std::make_unique<Loop>());
        OpenWake(loop.wake);
        loop.thread = std::jthread([this, &loop](std::stop_token stop) { Shake(stop, loop); });
    }
}

Gate::~Gate() {
    for (auto& loop : handshakers) {
        loop->thread.request_stop();
        Nudge(loop->wake);
        loop->thread.join();
    }
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    queued.notify_all();
    for (std::thread& worker : workers) worker.join();
    reader.thread.request_stop();
    Nudge(reader.wake);
    reader.thread.join();
    close(reader.wake[0]);
    close(reader.wake[1]);
    for (auto& loop : handshakers) {
        close(loop->wake[0]);
        close(loop->wake[1]);
    }
}

void Gate::Admit(int socket) {
    auto link = std::make_unique<Link>(socket, tls, limits);
    {
        const std::scoped_lock lock(mutex);
        int& fromThere = openByAddress[link->peer];
        if (fromThere < limits.connectionsPerAddress) {
            ++open;
            ++fromThere;
            link->contending = open > limits.connections;
        } else {
            link->refused = true;
        }
    }
    if (link->refused) return TurnAway(std::move(link));
    // Only the reader knows which connections may make way.
    Loop& next = tls && !link->contending ? *handshakers[nextHandshaker++ % handshakers.size()] : reader;
    Pass(next, std::move(link));
}

void Gate::TurnAway(std::unique_ptr<Link> link) {
    bool lingers = false;
    {
        const std::scoped_lock lock(mutex);
        if (!link->refused) {
            --open;
            if (--openByAddress[link->peer] == 0) openByAddress.erase(link->peer);
        } else if (openByAddress[link->peer] == 0) {
            openByAddress.erase(link->peer);
        }
        link->refused = true;
        lingers = lingering < limits.connections;
        lingering += lingers;
    }
    // Said in plain text even to a caller who wants TLS, since the cost of a handshake is what is being saved.
    if (!tls) ::send(link->socket, BusyAnswer().data(), BusyAnswer().size(), MSG_NOSIGNAL);
    shutdown(link->socket, SHUT_WR);
    if (!lingers) return;
    link->stage = Link::Stage::Lingering;
    link->deadline = Clock::now() + kLingering;
    Pass(reader, std::move(link));
}

void Gate::Contend(std::vector<std::unique_ptr<Link>>& links, std::unique_ptr<Link> newcomer) {
    newcomer->contending = false;
    // The addresses that hold more than the newcomer's, the most first.
    std::vector<std::pair<int, std::string>> crowded;
    {
        const std::scoped_lock lock(mutex);
        const int own = openByAddress[newcomer->peer];
        for (const auto& [address, count] : openByAddress) {
            if (count > own) crowded.emplace_back(count, address);
        }
    }
    std::ranges::sort(crowded, std::greater());
    for (const auto& [count, address] : crowded) {
        // Only a connection that this thread holds and that is not yet being answered.
        const auto victim = std::ranges::find_if(links, [&](const auto& link) {
            return link && !link->refused && link->peer == address &&
                   (link->stage == Link::Stage::Head || link->stage == Link::Stage::Body ||
                    link->stage == Link::Stage::Lingering);
        });
        if (victim == links.end()) continue;
        Drop(std::move(*victim));
        if (tls) return Pass(*handshakers[nextHandshaker++ % handshakers.size()], std::move(newcomer));
        newcomer->fresh = true;
        links.push_back(std::move(newcomer));
        return;
    }
    TurnAway(std::move(newcomer));
}

void Gate::Pass(Loop& loop, std::unique_ptr<Link> link) {
    link->fresh = true;
    {
        const std::scoped_lock lock(mutex);
        loop.arriving.push_back(std::move(link));
    }
    Nudge(loop.wake);
}

void Gate::Shake(std::stop_token stop, Loop& loop) {
    BlockHangUpSignal();
    std::vector<std::unique_ptr<Link>> links;
    std::vector<pollfd> ready;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex);
            for (auto& link : loop.arriving) links.push_back(std::move(link));
            loop.arriving.clear();
        }
        Wait(loop.wake, links, ready);
        const auto now = Clock::now();
        for (size_t i = 0; i < links.size(); ++i) {
            Link& link = *links[i];
            const bool tried = std::exchange(link.fresh, false) || ready[i + 1].revents;
            const auto progress = tried ? link.Shake() : Link::Progress::Partial;
            if (progress == Link::Progress::Whole) {
                link.stage = Link::Stage::Head;
                Pass(reader, std::move(links[i]));
            } else if (progress == Link::Progress::Broken || now >= link.deadline) {
                Drop(std::move(links[i]));
            }
        }
        Sweep(links);
    }
    for (auto& link : links) Drop(std::move(link));
    const std::scoped_lock lock(mutex);
    loop.arriving.clear();
}

void Gate::Read(std::stop_token stop) {
    BlockHangUpSignal();
    std::vector<std::unique_ptr<Link>> links;
    std::vector<pollfd> ready;
    while (!stop.stop_requested()) {
        std::vector<std::unique_ptr<Link>> arrived;
        {
            const std::scoped_lock lock(mutex);
            arrived.swap(reader.arriving);
        }
        for (auto& link : arrived) {
            if (link->contending) {
                Contend(links, std::move(link));
            } else {
                links.push_back(std::move(link));
            }
        }
        Sweep(links);
        Wait(reader.wake, links, ready);
        const auto now = Clock::now();
        for (size_t i = 0; i < links.size(); ++i) {
            const bool tried = std::exchange(links[i]->fresh, false) || ready[i + 1].revents;
            if (!Advance(links[i], tried)) continue;
            if (now >= links[i]->deadline) Drop(std::move(links[i]));
        }
        Sweep(links);
    }
    for (auto& link : links) {
        if (link) Drop(std::move(link));
    }
    const std::scoped_lock lock(mutex);
    reader.arriving.clear();
}

bool Gate::Advance(std::unique_ptr<Link>& link, bool ready) {
    using Stage = Link::Stage;
    using Progress = Link::Progress;
    if (!ready) return true;
    if (link->stage == Stage::Head || link->stage == Stage::Body) {
        Progress progress = link->Receive();
        if (progress == Progress::Headed) {
            AfterHead(*link);
            progress = link->stage == Stage::Body ? link->Receive() : Progress::Partial;
            if (link->stage == Stage::Serving) progress = Progress::Whole;
        }
        if (progress == Progress::Broken) {
            Drop(std::move(link));
            return false;
        }
        if (progress == Progress::Whole) link->stage = Stage::Serving;
        if (link->stage == Stage::Serving || link->stage == Stage::Checking) {
            Hand(std::move(link));
            return false;
        }
    }
    if (link->stage == Stage::Answering) {
        const Progress progress = link->SendSome();
        if (progress == Progress::Broken || (progress == Progress::Whole && link->readWhole)) {
            Drop(std::move(link));
            return false;
        }
        if (progress == Progress::Whole) link->Linger();
        return true;
    }
    if (link->stage == Stage::Lingering && link->Drain() == Progress::Broken) {
        Drop(std::move(link));
        return false;
    }
    return true;
}

void Gate::AfterHead(Link& link) {
    if (link.Headed()) {
        link.stage = Link::Stage::Serving;
        return;
    }
    Screening screening = doorkeeper.screen(link.Head(), link.length);
    if (!screening.refusal && link.length > kSmallest && !Hold(link, link.length)) screening.refusal = Busy();
    if (screening.refusal) {
        link.Answer(WholeAnswer(*screening.refusal), false, std::chrono::seconds(limits.answerSeconds));
        return;
    }
    if (!screening.ticket.empty()) {
        link.ticket = std::move(screening.ticket);
        link.stage = Link::Stage::Checking;
        return;
    }
    link.ReadBody();
}

void Gate::Hand(std::unique_ptr<Link> link) {
    bool ending = false;
    {
        const std::scoped_lock lock(mutex);
        ending = closing;
        if (!ending && whole.size() < static_cast<size_t>(limits.waiting)) {
            whole.push_back(std::move(link));
            queued.notify_one();
            return;
        }
    }
    if (ending) {
        Drop(std::move(link));
        return;
    }
    Release(*link);
    link->Answer(BusyAnswer(), link->stage == Link::Stage::Serving, std::chrono::seconds(limits.answerSeconds));
    Pass(reader, std::move(link));
}

bool Gate::Hold(Link& link, size_t bytes) {
    const std::scoped_lock lock(mutex);
    size_t& fromThere = heldByAddress[link.peer];
    if (held + bytes > static_cast<size_t>(limits.bufferedBytes) ||
        fromThere + bytes > static_cast<size_t>(limits.bufferedBytesPerAddress)) {
        if (fromThere == 0) heldByAddress.erase(link.peer);
        return false;
    }
    held += bytes;
    fromThere += bytes;
    link.held += bytes;
    return true;
}

void Gate::Release(Link& link) {
    if (link.held == 0) return;
    const std::scoped_lock lock(mutex);
    held -= link.held;
    size_t& fromThere = heldByAddress[link.peer];
    fromThere -= link.held;
    if (fromThere == 0) heldByAddress.erase(link.peer);
    link.held = 0;
}

void Gate::Drop(std::unique_ptr<Link> link) {
    Release(*link);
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
    const auto answerTime = std::chrono::seconds(limits.answerSeconds);
    for (;;) {
        std::unique_ptr<Link> link;
        {
            std::unique_lock lock(mutex);
            queued.wait(lock, [this] { return closing || !whole.empty(); });
            if (whole.empty()) return;
            link = std::move(whole.front());
            whole.pop_front();
        }
        if (link->stage == Link::Stage::Checking) {
            bool live = false;
            try {
                live = doorkeeper.ticketIsLive(link->ticket);
            } catch (const std::exception& error) {
                Log::Error("A ticket went unchecked: {}", error.what());
            }
            if (live) {
                link->ReadBody();
            } else {
                Release(*link);
                link->Answer(WholeAnswer(Refusal(Status::Unauthorized, "NotAuthenticated",
                                                 "The session ticket is missing or has expired")),
                             false, answerTime);
            }
            Pass(reader, std::move(link));
            continue;
        }
        LinkStream stream(*link);
        try {
            doorkeeper.serve(stream);
        } catch (const std::exception& error) {
            Log::Error("A request went unanswered: {}", error.what());
        }
        Release(*link);
        std::string().swap(link->received);
        std::string answer = std::move(link->answer);
        if (answer.size() > kSmallest && !Hold(*link, answer.size())) answer = BusyAnswer();
        link->Answer(std::move(answer), true, answerTime);
        Pass(reader, std::move(link));
    }
}

}  // namespace vandoria::server
