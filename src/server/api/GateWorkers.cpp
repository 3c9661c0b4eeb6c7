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
                                .expired = [this, &loop](Link& link) { Drop(loop.Take(link)); }};
    loop.Run(stop, steps);
    for (auto& link : loop.Leftovers()) Drop(std::move(link));
}

void Gate::Greet(GateLoop& loop, Link& link) {
    if (link.evicted) return Drop(loop.Take(link));
    if (link.HasHello() && !MayAnswerHello(link.peer)) {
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
        if (link->GetStage() == Link::Stage::Checking) {
            Check(*link);
        } else {
            Serve(*link);
        }
        reader.Pass(std::move(link));
    }
}

std::unique_ptr<Link> Gate::NextWhole(std::stop_token stop) {
    std::unique_lock lock(mutex);
    queued.wait(lock, stop, [this] { return closing || !whole.empty(); });
    if (whole.empty()) return nullptr;
    std::unique_ptr<Link> link = std::move(whole.front());
    whole.pop_front();
    return link;
}

void Gate::Check(Link& link) {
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
    LinkStream stream(link);
    link.keepAlive = false;
    try {
        link.keepAlive = doorkeeper.serve(stream, link.MayKeep());
    } catch (const std::exception& error) {
        Log::Error("A request went unanswered: {}", error.what());
    }
    Release(link);
    std::string().swap(link.received);
    std::string answer = std::move(link.answer);
    if (answer.size() > kSmallest && !Hold(link, answer.size())) {
        answer = BusyAnswer();
        link.keepAlive = false;
    }
    link.Answer(std::move(answer), true, std::chrono::seconds(limits.answerSeconds));
}

}  // namespace vandoria::server
