#include "server/api/Gate.h"

#include <algorithm>
#include <utility>

#include <sys/socket.h>

#include "server/api/Link.h"

namespace vandoria::server {

namespace {

/// The links that a thread has let go in its turn, counted out together once the turn is over: a crowd of closings
/// then takes the lock that every thread shares once a turn, not once each.
thread_local std::vector<std::unique_ptr<Link>> parting;

/// The hellos answered for one address at once, and each second once they are used: a game opens a few connections
/// at a time.
constexpr double kHellosAtOnce = 8;
constexpr double kHellosPerSecond = 8;

}  // namespace

Gate::Gate(const FrontLimits& limits, SSL_CTX* tls, Doorkeeper doorkeeper)
    : limits(limits), tls(tls), doorkeeper(std::move(doorkeeper)) {
    for (int i = 0; tls && i < limits.handshakeThreads; ++i) handshakers.push_back(std::make_unique<GateLoop>());
    reading = std::jthread(std::bind_front(&Gate::Read, this));
    turningAway = std::jthread(std::bind_front(&Gate::Linger, this));
    for (int i = 0; i < limits.workers; ++i) workers.emplace_back(std::bind_front(&Gate::Work, this));
    for (auto& loop : handshakers) {
        handshaking.emplace_back([this, &loop = *loop](std::stop_token stop) { Shake(stop, loop); });
    }
}

Gate::~Gate() {
    handshaking.clear();
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    queued.notify_all();
    for (std::jthread& worker : workers) worker.join();
    reading.request_stop();
    reading.join();
}

void Gate::Admit(int socket) {
    auto link = std::make_unique<Link>(socket, tls, limits);
    if (!Count(*link)) return TurnAway(std::move(link));
    GateLoop& next = tls ? NextHandshaker() : reader;
    next.Pass(std::move(link));
}

bool Gate::Count(Link& link) {
    const std::scoped_lock lock(mutex);
    if (openByAddress[link.peer] < limits.connectionsPerAddress) {
        ++open;
        ++openByAddress[link.peer];
        linksByAddress[link.peer].push_back(&link);
        if (open <= limits.connections || Contend(link)) return true;
        CountClosed(link);
    }
    link.counted = false;
    return false;
}

bool Gate::Contend(Link& newcomer) {
    for (const std::string& address : Crowded(newcomer.peer)) {
        std::vector<Link*>& candidates = linksByAddress[address];
        const auto victim = std::ranges::find_if(candidates, [](Link* link) { return link->evictable.load(); });
        if (victim == candidates.end()) continue;
        // Its thread closes it; its place is the newcomer's from now.
        Link& evicted = **victim;
        evicted.evicted = true;
        CountClosed(evicted);
        return true;
    }
    return false;
}

std::vector<std::string> Gate::Crowded(const std::string& peer) {
    std::vector<std::pair<int, std::string>> crowded;
    const int own = openByAddress[peer];
    for (const auto& [address, count] : openByAddress) {
        if (count > own) crowded.emplace_back(count, address);
    }
    std::ranges::sort(crowded, std::greater());
    std::vector<std::string> addresses;
    for (auto& [count, address] : crowded) addresses.push_back(std::move(address));
    return addresses;
}

void Gate::TurnAway(std::unique_ptr<Link> link) {
    // Said in plain text even to a caller who wants TLS, since the cost of a handshake is what is being saved.
    if (!tls) ::send(link->socket, BusyAnswer().data(), BusyAnswer().size(), MSG_NOSIGNAL);
    shutdown(link->socket, SHUT_WR);
    if (!MayLinger(link->peer)) return;
    link->Refuse();
    door.Pass(std::move(link));
}

bool Gate::MayLinger(const std::string& peer) {
    const std::scoped_lock lock(lingeringMutex);
    // One address that keeps opening connections must not hold every file the process may open.
    if (lingering >= limits.connections || lingeringByAddress[peer] >= limits.connectionsPerAddress) {
        if (lingeringByAddress[peer] == 0) lingeringByAddress.erase(peer);
        return false;
    }
    ++lingering;
    ++lingeringByAddress[peer];
    return true;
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

void Gate::Release(Link& link, size_t bytes) {
    if (std::min(bytes, link.held) == 0) return;
    const std::scoped_lock lock(mutex);
    GiveBack(link, bytes);
}

void Gate::GiveBack(Link& link, size_t bytes) {
    bytes = std::min(bytes, link.held);
    if (bytes == 0) return;
    held -= bytes;
    size_t& fromThere = heldByAddress[link.peer];
    fromThere -= bytes;
    if (fromThere == 0) heldByAddress.erase(link.peer);
    link.held -= bytes;
}

void Gate::Linger(std::stop_token stop) {
    const GateLoop::Steps steps{.ready =
                                    [this](Link& link) {
                                        if (link.Drain() == Link::Progress::Broken) Unlinger(door.Take(link));
                                    },
                                .expired = [this](Link& link) { Unlinger(door.Take(link)); }};
    door.Run(stop, steps);
    for (auto& link : door.Leftovers()) Unlinger(std::move(link));
}

void Gate::Unlinger(std::unique_ptr<Link> link) {
    {
        const std::scoped_lock lock(lingeringMutex);
        --lingering;
        if (--lingeringByAddress[link->peer] == 0) lingeringByAddress.erase(link->peer);
    }
    link.reset();
}

void Gate::Drop(std::unique_ptr<Link> link) {
    parting.push_back(std::move(link));
}

void Gate::Part() {
    if (parting.empty()) return;
    {
        const std::scoped_lock lock(mutex);
        for (const auto& link : parting) {
            GiveBack(*link);
            if (link->counted) CountClosed(*link);
        }
    }
    // A TLS shutdown and a close cost about what a small request does. The thread that turns refusals away, which
    // mostly waits, makes them, so that neither the lock nor the reading thread waits for them.
    door.Bury(std::exchange(parting, {}));
}

void Gate::CountClosed(Link& link) {
    link.counted = false;
    --open;
    if (--openByAddress[link.peer] == 0) {
        openByAddress.erase(link.peer);
        hellosByAddress.erase(link.peer);
    }
    std::vector<Link*>& fromThere = linksByAddress[link.peer];
    std::erase(fromThere, &link);
    if (fromThere.empty()) linksByAddress.erase(link.peer);
}

GateLoop& Gate::NextHandshaker() {
    return *handshakers[nextHandshaker++ % handshakers.size()];
}

bool Gate::MayAnswerHello(const std::string& peer) {
    const auto now = Clock::now();
    const double most = kHellosAtOnce;
    const std::scoped_lock lock(mutex);
    auto& [hellos, counted] = hellosByAddress.try_emplace(peer, most, now).first->second;
    hellos = std::min(most, hellos + std::chrono::duration<double>(now - counted).count() * kHellosPerSecond);
    counted = now;
    if (hellos < 1) return false;
    hellos -= 1;
    return true;
}

}  // namespace vandoria::server
