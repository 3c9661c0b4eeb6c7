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
#include "server/api/GateLoop.h"
#include "server/api/Refusal.h"

namespace httplib {
class Stream;
}

typedef struct ssl_ctx_st SSL_CTX;

namespace vandoria::server {

/// What a request's head allows of its body.
struct Screening {
    /// Said at once, and the body is not read.
    std::optional<Refusal> refusal;
    /// The body is read only once a worker has found this ticket live; empty when the route needs none.
    std::string ticket;
};

/// What the gate asks of the services about a request.
struct Doorkeeper {
    /// Runs on a worker: it reads the request, and writes the answer into the stream. It says whether the connection
    /// stays open for the caller's next request, which it may only when `mayKeep` allows.
    std::function<bool(httplib::Stream&, bool mayKeep)> serve;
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
/// are made on threads of their own, and a connection in its handshake is one being read like any other. It keeps the
/// front's limits: connections per address and in all, the time a request has to arrive, the requests that may wait
/// for a worker and the bytes held for bodies and answers; past them it answers 503 by itself.
class Gate {
public:
    /// Without `tls` it speaks plain HTTP. Its threads start last, once all they use is made.
    Gate(const FrontLimits& limits, SSL_CTX* tls, Doorkeeper doorkeeper);
    /// Drops what has not arrived whole, lets the requests that have be answered, and sends the answers made, for a
    /// few seconds at most.
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    /// Takes an accepted socket, or closes it. It never blocks.
    void Admit(int socket);

private:
    /// Counts a newcomer among the open connections; false when there is no room for him.
    bool Count(Link& link);
    /// Lets a connection that came past the limit of all take the place of one still being read from an address that
    /// holds more than its own, the most first; false when there is none. The mutex is held.
    bool Contend(Link& newcomer);
    /// The addresses that hold more connections than `peer`, the most first. The mutex is held.
    std::vector<std::string> Crowded(const std::string& peer);
    /// Closes an uncounted connection with 503.
    void TurnAway(std::unique_ptr<Link> link);
    /// Counts the link among the refused; false when too many linger already, in all or from its address, for it to be
    /// read until it closes.
    bool MayLinger(const std::string& peer);
    /// Reads the refused until they close, on a thread of their own: a flood of refusals then holds up neither the
    /// connections being served nor the lock that they take.
    void Linger(std::stop_token stop);
    /// Forgets a refused link, and closes it.
    void Unlinger(std::unique_ptr<Link> link);
    /// Takes bytes from the budget for the link's body or answer; false when there is no room.
    bool Hold(Link& link, size_t bytes);
    /// Gives back what the link holds, or that much of it.
    void Release(Link& link, size_t bytes = SIZE_MAX);
    /// Gives back what the link holds, or that much of it; the mutex is held.
    void GiveBack(Link& link, size_t bytes = SIZE_MAX);
    /// Forgets the link, and closes it outside the lock, once the thread's turn is over.
    void Drop(std::unique_ptr<Link> link);
    /// Forgets and closes the links that the thread has dropped.
    void Part();
    /// Counts a connection as closed; the mutex is held.
    void CountClosed(Link& link);
    GateLoop& NextHandshaker();
    /// Whether the address may have one more hello answered now; each address has a few a second, so that the
    /// handshakes of a few addresses do not keep everyone else's waiting.
    bool MayAnswerHello(const std::string& peer);

    void Read(std::stop_token stop);
    /// Moves a connection on once it is ready.
    void Advance(Link& link);
    /// Reads what has come of the request; once it is whole it goes to a worker.
    void Gather(Link& link);
    void AfterHead(Link& link);
    /// What the services and the budget allow of the link's body.
    Screening Screen(Link& link);
    /// Queues a request for a worker, or answers 503 at once.
    void Hand(Link& link);
    /// Takes out of the full waiting room the request that makes way for one from `peer`, if any. The mutex is held.
    std::unique_ptr<Link> MakeWaitingRoom(const std::string& peer);
    void AnswerBusy(Link& link);
    /// Sends what the caller takes of the answer, then waits for his next request or closes.
    void Deliver(Link& link);

    void Shake(std::stop_token stop, GateLoop& loop);
    /// Goes on with a handshake, once its address may have its hello answered.
    void Greet(GateLoop& loop, Link& link);
    void Work(std::stop_token stop);
    /// The next request waiting for a worker; nothing once the gate closes and none is left.
    std::unique_ptr<Link> NextWhole(std::stop_token stop);
    /// Whether a worker may take the next large request; the mutex is held.
    bool MayServeLarge() const;
    /// Lets another large request be served; `large` says whether this one was.
    void Served(const Link& link, bool large);
    std::deque<std::unique_ptr<Link>>::iterator LeastServed();
    /// Reads the body only for a ticket found live, and refuses the request otherwise.
    void Check(Link& link);
    void Serve(Link& link);

    const FrontLimits limits;
    SSL_CTX* const tls;
    const Doorkeeper doorkeeper;

    std::mutex mutex;
    std::condition_variable_any queued;
    std::deque<std::unique_ptr<Link>> whole;
    /// Whole requests with a body that took room in the budget, which bounds them. A quarter of the workers serve them
    /// at most, since each writes megabytes in the database's turn: the rest are left for everyone else.
    std::deque<std::unique_ptr<Link>> wholeLarge;
    int servingLarge = 0;
    std::map<std::string, int> openByAddress;
    /// The open connections of each address, so that one may make way for a newcomer wherever it is.
    std::map<std::string, std::vector<Link*>> linksByAddress;
    std::map<std::string, size_t> heldByAddress;
    /// Of the requests in `whole`, and of those that workers are answering.
    std::map<std::string, int> waitingByAddress;
    std::map<std::string, int> servingByAddress;
    /// The hellos each address with open connections may have answered at once, and when they were counted.
    std::map<std::string, std::pair<double, Clock::time_point>> hellosByAddress;
    int open = 0;
    /// Refused, and read until they close: as many as the connections in all, and as many from one address. Kept
    /// under a lock of their own.
    std::mutex lingeringMutex;
    int lingering = 0;
    std::map<std::string, int> lingeringByAddress;
    size_t held = 0;
    bool closing = false;
    /// Set once the reading thread only sends the answers that are left.
    std::atomic<bool> finishing = false;

    GateLoop reader;
    GateLoop door;
    std::vector<std::unique_ptr<GateLoop>> handshakers;
    std::atomic<size_t> nextHandshaker = 0;
    /// Last, so that a failure to start one stops and joins those started, before what they use goes.
    std::vector<std::jthread> handshaking;
    std::vector<std::jthread> workers;
    std::jthread reading;
    std::jthread turningAway;
};

}  // namespace vandoria::server
