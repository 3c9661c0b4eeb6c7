#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include <sys/epoll.h>

#include "server/api/Link.h"

namespace vandoria::server {

/// A caller who hangs up must not end the process: writing to him fails instead. TLS writes without asking not to be
/// signalled, so the threads that write block the signal.
void BlockHangUpSignal();

/// One thread's connections, waited on together with epoll, so that each wake costs what the ready ones need, not
/// what all of them hold. The reading thread and each handshake thread run one.
class GateLoop {
public:
    /// What the thread does with a link. A link leaves the loop only through `Take`.
    struct Steps {
        /// Its socket is ready, it was just handed over, or it has bytes at hand.
        std::function<void(Link&)> ready;
        /// Its time is up, or it made way for a newcomer.
        std::function<void(Link&)> expired;
        /// Each turn is over.
        std::function<void()> turned = [] {};
    };

    GateLoop();
    ~GateLoop();
    GateLoop(const GateLoop&) = delete;
    GateLoop& operator=(const GateLoop&) = delete;

    /// Hands the loop a link, from any thread; it is tried before the loop next waits.
    void Pass(std::unique_ptr<Link> link);
    /// Has the loop's thread close links that another thread has let go of, so that their closing does not hold up
    /// that thread; from any thread.
    void Bury(std::vector<std::unique_ptr<Link>> links);
    /// Takes a link out of the loop; on its thread only.
    std::unique_ptr<Link> Take(Link& link);
    /// Runs the steps until a stop is asked for.
    void Run(std::stop_token stop, const Steps& steps);
    /// Once stopped: gives each link to `last`, then runs the steps while it holds links, for `grace` at most.
    void Finish(const Steps& steps, const std::function<void(Link&)>& last, Clock::duration grace);
    /// What it still holds, handed over or not.
    std::vector<std::unique_ptr<Link>> Leftovers();

private:
    /// Waits once, at most until the next sweep, and steps what is due.
    void Turn(const Steps& steps);
    void Welcome();
    void Due(Link* link);
    /// Steps a link that is due; a link that has left in the meantime is skipped.
    void Step(Link* link, const Steps& steps);
    /// Waits for what the link now waits for: nothing while it rests.
    void Watch(Link& link);
    /// Watches again the links whose rest is over.
    void Wake();
    /// How long the thread may wait for its sockets.
    int Patience() const;
    /// Gives each link whose time is up to `expired`; it need not be found sooner than this.
    void Sweep(const Steps& steps);
    void Nudge();

    const int epoll;
    /// An eventfd that wakes the thread when a link is handed to it or it is to stop.
    const int wake;
    std::mutex mutex;
    std::vector<std::unique_ptr<Link>> arriving;
    std::vector<std::unique_ptr<Link>> buried;
    std::unordered_map<Link*, std::unique_ptr<Link>> links;
    std::vector<epoll_event> events;
    std::vector<Link*> due;
    std::vector<Link*> stepping;
    /// The links that rest, the soonest to wake first.
    using Rest = std::pair<Clock::time_point, Link*>;
    std::priority_queue<Rest, std::vector<Rest>, std::greater<>> resting;
    Clock::time_point nextSweep;
    /// Counts the turns, so that a link is stepped once in each.
    std::uint64_t turn = 0;
    /// The links stepped in this turn by address.
    std::unordered_map<std::string, int> shares;
};

}  // namespace vandoria::server
