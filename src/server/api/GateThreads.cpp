/*
 * Lets a thread sleep in `poll` over its links and a pipe, so that another thread can hand it a
 * link and wake it. `Pass` puts the link on the loop's arriving list under the mutex, then writes
 * to the pipe; the receiving thread collects the list with `Arrived`. The pipe must be opened with
 * `OpenWake` before it is nudged or waited on.
 */
#include "server/api/GateThreads.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "server/api/Gate.h"

namespace vandoria::server {

namespace {

constexpr int kLongestPoll = 1000;

}  // namespace

void OpenWake(int (&wake)[2]) {
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
}

void CloseWake(int (&wake)[2]) {
    close(wake[0]);
    close(wake[1]);
}

void Nudge(int (&wake)[2]) {
    // A full pipe fails the write at once, which loses nothing: the bytes already in it wake the
    // thread.
    [[maybe_unused]] const ssize_t woken = write(wake[1], "", 1);
}

void Wait(int (&wake)[2], const std::vector<std::unique_ptr<Link>>& links, std::vector<pollfd>& ready) {
    ready.assign(1, {.fd = wake[0], .events = POLLIN});
    auto soonest = Clock::now() + std::chrono::milliseconds(kLongestPoll);
    for (const auto& link : links) {
        ready.push_back({.fd = link->socket, .events = link->Events()});
        soonest = link->fresh ? Clock::now() : std::min(soonest, link->deadline);
    }
    // Rounded up: a deadline 0.4 ms away, cut to 0, would have `poll` return at once, again and
    // again, until it passed.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
    poll(ready.data(), ready.size(), static_cast<int>(std::max<long>(0, wait)));
    char drained[64];
    // Ends on an empty pipe only because `OpenWake` made it non-blocking.
    while (read(wake[0], drained, sizeof drained) > 0) {
    }
}

bool IsDue(Link& link, const pollfd& ready) {
    // The exchange comes first, so that the mark is cleared even when the socket is ready too.
    return std::exchange(link.fresh, false) || ready.revents;
}

void Sweep(std::vector<std::unique_ptr<Link>>& links) {
    std::erase(links, nullptr);
}

void BlockHangUpSignal() {
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &hangUp, nullptr);
}

void Gate::Pass(Loop& loop, std::unique_ptr<Link> link) {
    link->fresh = true;
    {
        const std::scoped_lock lock(mutex);
        loop.arriving.push_back(std::move(link));
    }
    Nudge(loop.wake);
}

Gate::Loop& Gate::NextHandshaker() {
    return *handshakers[nextHandshaker++ % handshakers.size()];
}

std::vector<std::unique_ptr<Link>> Gate::Arrived(Loop& loop) {
    std::vector<std::unique_ptr<Link>> arrived;
    const std::scoped_lock lock(mutex);
    // The swap leaves the loop an empty list, so no link is collected twice.
    arrived.swap(loop.arriving);
    return arrived;
}

void Gate::Abandon(Loop& loop, std::vector<std::unique_ptr<Link>>& links) {
    for (auto& link : links) {
        if (link) Drop(std::move(link));
    }
    const std::scoped_lock lock(mutex);
    loop.arriving.clear();
}

}  // namespace vandoria::server
