#include "server/api/GateLoop.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vandoria::server {

namespace {

/// More than the connections and lingering refusals that the defaults allow, so that each wait sees every link that is
/// ready: a link that has just become ready is then stepped in the next turn, not after a queue of others.
constexpr int kEventsAtOnce = 4096;
/// The links of one address stepped in one turn: a turn then costs what the addresses that are ready need, and a crowd
/// from one address waits for its own turns, not for everyone's. A game opens a few connections at a time.
constexpr int kStepsPerAddress = 8;
constexpr auto kSweepEvery = std::chrono::milliseconds(100);

int MakeEpoll() {
    const int epoll = epoll_create1(EPOLL_CLOEXEC);
    if (epoll < 0) throw std::runtime_error("cannot make an epoll instance");
    return epoll;
}

int MakeWake(int epoll) {
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{.events = EPOLLIN, .data = {.ptr = nullptr}};
    if (wake < 0 || epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event) != 0) {
        close(epoll);
        throw std::runtime_error("cannot make an eventfd");
    }
    return wake;
}

}  // namespace

void BlockHangUpSignal() {
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &hangUp, nullptr);
}

GateLoop::GateLoop() : epoll(MakeEpoll()), wake(MakeWake(epoll)), events(kEventsAtOnce) {}

GateLoop::~GateLoop() {
    close(wake);
    close(epoll);
}

void GateLoop::Pass(std::unique_ptr<Link> link) {
    {
        const std::scoped_lock lock(mutex);
        arriving.push_back(std::move(link));
    }
    Nudge();
}

void GateLoop::Bury(std::vector<std::unique_ptr<Link>> links) {
    {
        const std::scoped_lock lock(mutex);
        std::ranges::move(links, std::back_inserter(buried));
    }
    Nudge();
}

std::unique_ptr<Link> GateLoop::Take(Link& link) {
    epoll_ctl(epoll, EPOLL_CTL_DEL, link.socket, nullptr);
    auto taken = links.extract(&link);
    return std::move(taken.mapped());
}

void GateLoop::Run(std::stop_token stop, const Steps& steps) {
    const std::stop_callback wakeUp(stop, [this] { Nudge(); });
    while (!stop.stop_requested()) Turn(steps);
}

void GateLoop::Finish(const Steps& steps, const std::function<void(Link&)>& last, Clock::duration grace) {
    Welcome();
    std::vector<Link*> held;
    for (const auto& [link, owned] : links) held.push_back(link);
    for (Link* link : held) last(*link);
    for (const auto end = Clock::now() + grace; !links.empty() && Clock::now() < end;) Turn(steps);
}

std::vector<std::unique_ptr<Link>> GateLoop::Leftovers() {
    std::vector<std::unique_ptr<Link>> left;
    {
        const std::scoped_lock lock(mutex);
        left.swap(arriving);
    }
    for (auto& [link, owned] : links) left.push_back(std::move(owned));
    links.clear();
    return left;
}

void GateLoop::Turn(const Steps& steps) {
    Welcome();
    const int count = epoll_wait(epoll, events.data(), kEventsAtOnce, Patience());
    for (int i = 0; i < count; ++i) {
        if (Link* link = static_cast<Link*>(events[i].data.ptr)) {
            due.push_back(link);
        } else {
            uint64_t woken = 0;
            [[maybe_unused]] const ssize_t got = read(wake, &woken, sizeof woken);
        }
    }
    stepping.swap(due);
    ++turn;
    shares.clear();
    for (Link* link : stepping) Step(link, steps);
    stepping.clear();
    Wake();
    if (Clock::now() >= nextSweep) Sweep(steps);
    steps.turned();
}

int GateLoop::Patience() const {
    if (!due.empty()) return 0;
    const auto until = resting.empty() ? nextSweep : std::min(nextSweep, resting.top().first);
    return static_cast<int>(
        std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count()));
}

void GateLoop::Wake() {
    const auto now = Clock::now();
    while (!resting.empty() && resting.top().first <= now) {
        Link* const link = resting.top().second;
        resting.pop();
        // As in a step, one that has left is no longer held; one that holds its place is watched afresh, harmlessly.
        if (links.contains(link)) Watch(*link);
    }
}

void GateLoop::Welcome() {
    std::vector<std::unique_ptr<Link>> arrived;
    std::vector<std::unique_ptr<Link>> closing;
    {
        const std::scoped_lock lock(mutex);
        arrived.swap(arriving);
        closing.swap(buried);
    }
    closing.clear();
    for (auto& link : arrived) {
        Link* const key = link.get();
        key->turn = 0;
        key->watched = key->Events();
        epoll_event event{.events = key->watched, .data = {.ptr = key}};
        epoll_ctl(epoll, EPOLL_CTL_ADD, key->socket, &event);
        links.emplace(key, std::move(link));
        due.push_back(key);
    }
}

void GateLoop::Step(Link* link, const Steps& steps) {
    // Each link came from the wait or an earlier turn, and links join only as a turn begins: a pointer that is no
    // longer held has left, and one that a newcomer has taken since points to a link that is due anyway.
    if (!links.contains(link) || std::exchange(link->turn, turn) == turn) return;
    // One that waits for its address's next share is ready still, and would not be announced again were it at hand.
    if (++shares[link->peer] > kStepsPerAddress) return due.push_back(link);
    steps.ready(*link);
    if (links.contains(link)) Watch(*link);
}

void GateLoop::Watch(Link& link) {
    const bool rests = link.restUntil > Clock::now();
    if (rests) resting.emplace(link.restUntil, &link);
    if (link.HasMore() && !rests) due.push_back(&link);
    const uint32_t events = rests ? 0 : link.Events();
    if (events == link.watched) return;
    link.watched = events;
    epoll_event event{.events = events, .data = {.ptr = &link}};
    epoll_ctl(epoll, EPOLL_CTL_MOD, link.socket, &event);
}

void GateLoop::Sweep(const Steps& steps) {
    const auto now = Clock::now();
    nextSweep = now + kSweepEvery;
    std::vector<Link*> over;
    for (const auto& [link, owned] : links) {
        if (now >= link->deadline || link->evicted) over.push_back(link);
    }
    for (Link* link : over) steps.expired(*link);
}

void GateLoop::Nudge() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = write(wake, &one, sizeof one);
}

}  // namespace vandoria::server
