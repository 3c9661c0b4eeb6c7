/*
 * Carries links through their handshake and answers whole requests, on threads apart from the
 * reader's. `Greet` passes a link to the reader once its handshake is done; `Work` takes links
 * that the reader queued, checks a ticket or serves the request, and passes them back for the body
 * to be read or the answer sent. The queues and the counts of what is being answered are shared
 * under the mutex: `NextWhole` raises those counts, and `Served` must lower them again.
 */
#include <algorithm>
#include <exception>
#include <utility>

#include "platform/base/Log.h"
#include "server/api/Gate.h"
#include "server/api/Link.h"
#include "server/api/LinkStream.h"

namespace vandoria::server {

namespace {

/// How long a hello waits when its address has had its share answered.
constexpr auto kHelloRest = std::chrono::milliseconds(50);

}  // namespace

void Gate::Shake(std::stop_token stop, GateLoop& loop) {
    BlockHangUpSignal();
    const GateLoop::Steps steps{.ready = [this, &loop](Link& link) { Greet(loop, link); },
                                .expired = [this, &loop](Link& link) { Drop(loop.Take(link)); },
                                .turned = [this] { Part(); }};
    loop.Run(stop, steps);
    for (auto& link : loop.Leftovers()) Drop(std::move(link));
    Part();
}

void Gate::Greet(GateLoop& loop, Link& link) {
    if (link.evicted) return Drop(loop.Take(link));
    if (link.HasHello() && !MayAnswerHello(link.peer)) {
        // The loop watches a resting link for no events until this time; a hello left unread would
        // otherwise wake the thread on each turn.
        link.restUntil = Clock::now() + kHelloRest;
        return;
    }
    const Link::Progress progress = link.Shake();
    if (progress == Link::Progress::Whole) reader.Pass(loop.Take(link));
    if (progress == Link::Progress::Broken) Drop(loop.Take(link));
}

void Gate::Work(std::stop_token stop) {
    BlockHangUpSignal();
    while (std::unique_ptr<Link> link = NextWhole(stop)) {
        // Noted before the link is worked on and given away, so that `Served` lowers the count
        // that `NextWhole` raised.
        const bool large = IsLarge(*link);
        if (link->GetStage() == Link::Stage::Checking) {
            Check(*link);
        } else {
            Serve(*link);
        }
        Served(*link, large);
        reader.Pass(std::move(link));
    }
}

std::unique_ptr<Link> Gate::NextWhole(std::stop_token stop) {
    std::unique_lock lock(mutex);
    queued.wait(lock, stop, [this] { return closing || !whole.empty() || MayServeLarge(); });
    // Past the limit, a large request is taken only when no other waits, and the wait above lets
    // that through only on a stop or closing. Both queues are thus emptied before a worker gets
    // null and ends.
    const bool large = MayServeLarge() || (whole.empty() && !wholeLarge.empty());
    auto& queue = large ? wholeLarge : whole;
    if (queue.empty()) return nullptr;
    const auto next = large ? queue.begin() : LeastServed();
    std::unique_ptr<Link> link = std::move(*next);
    queue.erase(next);
    servingLarge += large;
    ++servingByAddress[link->peer];
    if (!large && --waitingByAddress[link->peer] <= 0) waitingByAddress.erase(link->peer);
    return link;
}

/// The oldest request of the address that has the fewest being answered, so that a caller who sends one request at a
/// time is answered next, not behind a crowd that keeps every worker busy. The mutex is held.
std::deque<std::unique_ptr<Link>>::iterator Gate::LeastServed() {
    const auto serving = [this](const std::unique_ptr<Link>& link) {
        const auto found = servingByAddress.find(link->peer);
        return found == servingByAddress.end() ? 0 : found->second;
    };
    // The first of equals wins, and `Hand` adds at the back, so it is the oldest. With A, A, B
    // waiting and two of A's being answered, B's is next.
    return std::ranges::min_element(whole, {}, serving);
}

bool Gate::MayServeLarge() const {
    // 8 workers give 2 at once; 3 would give 0, so one is still let through.
    return !wholeLarge.empty() && servingLarge < std::max(1, limits.workers / 4);
}

void Gate::Served(const Link& link, bool large) {
    {
        const std::scoped_lock lock(mutex);
        if (--servingByAddress[link.peer] <= 0) servingByAddress.erase(link.peer);
        if (!large) return;
        --servingLarge;
    }
    // A large request that ends may let another start, and a sleeping worker must be told to look
    // again.
    queued.notify_one();
}

void Gate::Check(Link& link) {
    // Stays false if the check throws, so a ticket that cannot be checked is refused.
    bool live = false;
    try {
        live = doorkeeper.ticketIsLive(link.ticket);
    } catch (const std::exception& error) {
        Log::Error("A ticket went unchecked: {}", error.what());
    }
    if (live) return link.ReadBody();
    Release(link);
    const Refusal unknown(Status::Unauthorized, "NotAuthenticated", "The session ticket is missing or has expired");
    link.Answer(WholeAnswer(unknown), false, std::chrono::seconds(limits.answerSeconds));
}

void Gate::Serve(Link& link) {
    const size_t forRequest = link.held;
    // Stays false if serving throws, so that `Deliver` does not renew the connection.
    link.keepAlive = false;
    {
        LinkStream stream(link, [this, &link](size_t bytes) { return Hold(link, bytes); });
        try {
            link.keepAlive = doorkeeper.serve(stream, link.MayKeep());
        } catch (const std::exception& error) {
            Log::Error("A request went unanswered: {}", error.what());
        }
    }
    // What stays held is the room that the route took for its answer before making it.
    Release(link, forRequest);
    std::string().swap(link.received);
    std::string head = std::move(link.answer);
    std::string body = std::move(link.answerBody);
    const size_t size = head.size() + body.size();
    // Only the shortfall is asked for: with 3 MB still held, an answer of 3.5 MB needs 0.5 MB
    // more. Without that room, the busy answer replaces it.
    if (size > kSmallest && size > link.held && !Hold(link, size - link.held)) {
        Release(link);
        head = BusyAnswer();
        std::string().swap(body);
        link.keepAlive = false;
    }
    link.Answer(std::move(head), true, std::chrono::seconds(limits.answerSeconds), std::move(body));
}

}  // namespace vandoria::server
