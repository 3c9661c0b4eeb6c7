#include <algorithm>
#include <exception>
#include <utility>

#include "platform/base/Log.h"
#include "server/api/Gate.h"
#include "server/api/GateThreads.h"
#include "server/api/Link.h"
#include "server/api/LinkStream.h"

namespace vandoria::server {

void Gate::Shake(std::stop_token stop, Loop& loop) {
    BlockHangUpSignal();
    std::vector<std::unique_ptr<Link>> links;
    std::vector<pollfd> ready;
    while (!stop.stop_requested()) {
        for (auto& link : Arrived(loop)) links.push_back(std::move(link));
        Wait(loop.wake, links, ready);
        const auto now = Clock::now();
        for (size_t i = 0; i < links.size(); ++i) {
            Link& link = *links[i];
            const auto progress = IsDue(link, ready[i + 1]) ? link.Shake() : Link::Progress::Partial;
            if (progress == Link::Progress::Whole) {
                link.stage = Link::Stage::Head;
                Pass(reader, std::move(links[i]));
            } else if (progress == Link::Progress::Broken || now >= link.deadline) {
                Drop(std::move(links[i]));
            }
        }
        Sweep(links);
    }
    Abandon(loop, links);
}

void Gate::Work() {
    BlockHangUpSignal();
    while (std::unique_ptr<Link> link = NextWhole()) {
        const bool large = IsLarge(*link);
        if (link->stage == Link::Stage::Checking) {
            Check(*link);
        } else {
            Serve(*link);
        }
        Served(large);
        Pass(reader, std::move(link));
    }
}

std::unique_ptr<Link> Gate::NextWhole() {
    std::unique_lock lock(mutex);
    queued.wait(lock, [this] { return closing || !whole.empty() || MayServeLarge(); });
    const bool large = MayServeLarge() || (whole.empty() && !wholeLarge.empty());
    auto& queue = large ? wholeLarge : whole;
    if (queue.empty()) return nullptr;
    std::unique_ptr<Link> link = std::move(queue.front());
    queue.pop_front();
    servingLarge += large;
    return link;
}

bool Gate::MayServeLarge() const {
    return !wholeLarge.empty() && servingLarge < std::max(1, limits.workers / 4);
}

void Gate::Served(bool large) {
    if (!large) return;
    {
        const std::scoped_lock lock(mutex);
        --servingLarge;
    }
    queued.notify_one();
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
    const size_t forRequest = link.held;
    {
        LinkStream stream(link, [this, &link](size_t bytes) { return Hold(link, bytes); });
        try {
            doorkeeper.serve(stream);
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
    if (size > kSmallest && size > link.held && !Hold(link, size - link.held)) {
        Release(link);
        head = BusyAnswer();
        std::string().swap(body);
    }
    link.Answer(std::move(head), true, std::chrono::seconds(limits.answerSeconds), std::move(body));
}

}  // namespace vandoria::server
