#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "server/api/FrontLimits.h"
#include "server/api/Refusal.h"

namespace httplib {
class Stream;
}

typedef struct ssl_ctx_st SSL_CTX;

namespace vandoria::server {

struct Link;

/// What a request's head allows of its body.
struct Screening {
    /// Said at once, and the body is not read.
    std::optional<Refusal> refusal;
    /// The body is read only once a worker has found this ticket live; empty when the route needs none.
    std::string ticket;
};

/// What the gate asks of the services about a request.
struct Doorkeeper {
    /// Runs on a worker: it reads the request, and writes the answer into the stream.
    std::function<void(httplib::Stream&)> serve;
    /// Runs on the reading thread, so it may not wait: called once the head has come and before any more of a body
    /// of `length` bytes is read.
    std::function<Screening(std::string_view head, size_t length)> screen;
    /// Runs on a worker.
    std::function<bool(const std::string& ticket)> ticketIsLive;
};

/// The value of the field in a request's head; nothing when there is none.
std::optional<std::string_view> HeadField(std::string_view head, std::string_view name);

/// Reads and writes every connection without blocking, on one thread, so that a slow or silent caller holds no worker:
/// a worker gets a request only once it has come whole, and gives back its answer for the gate to send. TLS handshakes
/// are made on threads of their own. It keeps the front's limits: connections per address and in all, the time a
/// request has to arrive, the requests that may wait for a worker and the bytes held for bodies and answers; past them
/// it answers 503 by itself.
class Gate {
public:
    /// Without `tls` it speaks plain HTTP.
    Gate(const FrontLimits& limits, SSL_CTX* tls, Doorkeeper doorkeeper);
    /// Drops what has not arrived whole, and lets the requests that have be answered.
    ~Gate();

    /// Takes an accepted socket, or closes it. It never blocks.
    void Admit(int socket);

private:
    /// A thread's connections, and the way to hand it more.
    struct Loop {
        std::vector<std::unique_ptr<Link>> arriving;
        /// Wakes the thread when a connection arrives.
        int wake[2] = {-1, -1};
        std::jthread thread;
    };

    /// Closes the connection with 503.
    void TurnAway(std::unique_ptr<Link> link);
    /// Counts the link among the refused; false when too many linger already for it to be read until it closes.
    bool Refuse(Link& link);
    /// Lets a connection that came past the limit of all take the place of one from an address that holds more than
    /// its own, or turns it away.
    void Contend(std::vector<std::unique_ptr<Link>>& links, std::unique_ptr<Link> newcomer);
    /// The addresses that hold more connections than `peer`, the most first.
    std::vector<std::pair<int, std::string>> Crowded(const std::string& peer);
    /// Takes bytes from the budget for the link's body or answer; false when there is no room.
    bool Hold(Link& link, size_t bytes);
    /// Gives back what the link holds, or that much of it.
    void Release(Link& link, size_t bytes = SIZE_MAX);
    void Drop(std::unique_ptr<Link> link);
    /// Counts a connection from `peer` as closed; the mutex is held.
    void CountClosed(const std::string& peer);

    void Pass(Loop& loop, std::unique_ptr<Link> link);
    Loop& NextHandshaker();
    std::vector<std::unique_ptr<Link>> Arrived(Loop& loop);
    /// Drops what a thread held when it stops.
    void Abandon(Loop& loop, std::vector<std::unique_ptr<Link>>& links);

    void Read(std::stop_token stop);
    /// Takes the connections handed to the reader, letting those that came past the limit of all contend.
    void Welcome(std::vector<std::unique_ptr<Link>>& links);
    /// Moves a connection on after the reader has served it; false when it is done with.
    bool Advance(std::unique_ptr<Link>& link, bool ready);
    /// Reads what has come of the request; false once the link has gone to a worker or been dropped.
    bool Gather(std::unique_ptr<Link>& link);
    void AfterHead(Link& link);
    /// What the services and the budget allow of the link's body.
    Screening Screen(Link& link);
    /// Queues a request for a worker, or answers 503.
    void Hand(std::unique_ptr<Link> link);
    /// Sends what the caller takes of the answer; false once the link is done with.
    bool Deliver(std::unique_ptr<Link>& link);

    void Shake(std::stop_token stop, Loop& loop);
    void Work();
    /// The next request waiting for a worker; nothing once the gate closes.
    std::unique_ptr<Link> NextWhole();
    /// Whether a worker may take the next large request; the mutex is held.
    bool MayServeLarge() const;
    /// Lets another large request be served; `large` says whether this one was.
    void Served(bool large);
    /// Reads the body only for a ticket found live, and refuses the request otherwise.
    void Check(Link& link);
    void Serve(Link& link);

    const FrontLimits limits;
    SSL_CTX* const tls;
    const Doorkeeper doorkeeper;

    std::mutex mutex;
    std::condition_variable queued;
    std::deque<std::unique_ptr<Link>> whole;
    /// Whole requests with a body that took room in the budget, which bounds them. A quarter of the workers serve them
    /// at most, since each writes megabytes in the database's turn: the rest are left for everyone else.
    std::deque<std::unique_ptr<Link>> wholeLarge;
    int servingLarge = 0;
    std::map<std::string, int> openByAddress;
    std::map<std::string, size_t> heldByAddress;
    int open = 0;
    /// Refused, and read until they close: as many as the connections in all, and as many from one address.
    int lingering = 0;
    std::map<std::string, int> lingeringByAddress;
    size_t held = 0;
    bool closing = false;

    std::vector<std::thread> workers;
    std::vector<std::unique_ptr<Loop>> handshakers;
    std::atomic<size_t> nextHandshaker = 0;
    Loop reader;
};

}  // namespace vandoria::server
