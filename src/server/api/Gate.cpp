#include "server/api/Gate.h"

#include <algorithm>
#include <utility>

#include <sys/socket.h>

#include "server/api/GateThreads.h"
#include "server/api/Link.h"

namespace vandoria::server {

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
    CloseWake(reader.wake);
    for (auto& loop : handshakers) CloseWake(loop->wake);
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
    Loop& next = tls && !link->contending ? NextHandshaker() : reader;
    Pass(next, std::move(link));
}

void Gate::TurnAway(std::unique_ptr<Link> link) {
    const bool lingers = Refuse(*link);
    // Said in plain text even to a caller who wants TLS, since the cost of a handshake is what is being saved.
    if (!tls) ::send(link->socket, BusyAnswer().data(), BusyAnswer().size(), MSG_NOSIGNAL);
    shutdown(link->socket, SHUT_WR);
    if (!lingers) return;
    link->stage = Link::Stage::Lingering;
    link->deadline = Clock::now() + kLingering;
    Pass(reader, std::move(link));
}

bool Gate::Refuse(Link& link) {
    const std::scoped_lock lock(mutex);
    if (!link.refused) {
        CountClosed(link.peer);
    } else if (openByAddress[link.peer] == 0) {
        openByAddress.erase(link.peer);
    }
    link.refused = true;
    // One address that keeps opening connections must not hold every file the process may open.
    int& fromThere = lingeringByAddress[link.peer];
    const bool lingers = lingering < limits.connections && fromThere < limits.connectionsPerAddress;
    lingering += lingers;
    fromThere += lingers;
    if (fromThere == 0) lingeringByAddress.erase(link.peer);
    return lingers;
}

void Gate::Contend(std::vector<std::unique_ptr<Link>>& links, std::unique_ptr<Link> newcomer) {
    newcomer->contending = false;
    for (const auto& [count, address] : Crowded(newcomer->peer)) {
        // Only a connection that this thread holds and that is not yet being answered.
        const auto victim = std::ranges::find_if(links, [&](const auto& link) {
            return link && !link->refused && link->peer == address &&
                   (link->stage == Link::Stage::Head || link->stage == Link::Stage::Body ||
                    link->stage == Link::Stage::Lingering);
        });
        if (victim == links.end()) continue;
        Drop(std::move(*victim));
        if (tls) return Pass(NextHandshaker(), std::move(newcomer));
        newcomer->fresh = true;
        links.push_back(std::move(newcomer));
        return;
    }
    TurnAway(std::move(newcomer));
}

std::vector<std::pair<int, std::string>> Gate::Crowded(const std::string& peer) {
    std::vector<std::pair<int, std::string>> crowded;
    {
        const std::scoped_lock lock(mutex);
        const int own = openByAddress[peer];
        for (const auto& [address, count] : openByAddress) {
            if (count > own) crowded.emplace_back(count, address);
        }
    }
    std::ranges::sort(crowded, std::greater());
    return crowded;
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
    bytes = std::min(bytes, link.held);
    if (bytes == 0) return;
    const std::scoped_lock lock(mutex);
    held -= bytes;
    size_t& fromThere = heldByAddress[link.peer];
    fromThere -= bytes;
    if (fromThere == 0) heldByAddress.erase(link.peer);
    link.held -= bytes;
}

void Gate::Drop(std::unique_ptr<Link> link) {
    Release(*link);
    const std::scoped_lock lock(mutex);
    if (link->refused) {
        --lingering;
        if (--lingeringByAddress[link->peer] == 0) lingeringByAddress.erase(link->peer);
    } else {
        CountClosed(link->peer);
    }
    link.reset();
}

void Gate::CountClosed(const std::string& peer) {
    --open;
    if (--openByAddress[peer] == 0) openByAddress.erase(peer);
}

}  // namespace vandoria::server
