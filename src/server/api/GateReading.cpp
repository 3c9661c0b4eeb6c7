#include <utility>

#include "server/api/Gate.h"
#include "server/api/GateThreads.h"
#include "server/api/Link.h"

namespace vandoria::server {

namespace {

using Stage = Link::Stage;
using Progress = Link::Progress;

/// What comes of the request once its head has been screened: the body that came with it, when it is to be read.
Progress AfterScreening(Link& link) {
    if (link.stage == Stage::Serving) return Progress::Whole;
    return link.stage == Stage::Body ? link.Receive() : Progress::Partial;
}

}  // namespace

void Gate::Read(std::stop_token stop) {
    BlockHangUpSignal();
    std::vector<std::unique_ptr<Link>> links;
    std::vector<pollfd> ready;
    while (!stop.stop_requested()) {
        Welcome(links);
        Sweep(links);
        Wait(reader.wake, links, ready);
        const auto now = Clock::now();
        for (size_t i = 0; i < links.size(); ++i) {
            if (!Advance(links[i], IsDue(*links[i], ready[i + 1]))) continue;
            if (now >= links[i]->deadline) Drop(std::move(links[i]));
        }
        Sweep(links);
    }
    Abandon(reader, links);
}

void Gate::Welcome(std::vector<std::unique_ptr<Link>>& links) {
    for (auto& link : Arrived(reader)) {
        if (link->contending) {
            Contend(links, std::move(link));
        } else {
            links.push_back(std::move(link));
        }
    }
}

bool Gate::Advance(std::unique_ptr<Link>& link, bool ready) {
    if (!ready) return true;
    if ((link->stage == Stage::Head || link->stage == Stage::Body) && !Gather(link)) return false;
    if (link->stage == Stage::Answering) return Deliver(link);
    if (link->stage == Stage::Lingering && link->Drain() == Progress::Broken) {
        Drop(std::move(link));
        return false;
    }
    return true;
}

bool Gate::Gather(std::unique_ptr<Link>& link) {
    Progress progress = link->Receive();
    if (progress == Progress::Headed) {
        AfterHead(*link);
        progress = AfterScreening(*link);
    }
    if (progress == Progress::Broken) {
        Drop(std::move(link));
        return false;
    }
    if (progress == Progress::Whole) link->stage = Stage::Serving;
    if (link->stage == Stage::Serving || link->stage == Stage::Checking) {
        Hand(std::move(link));
        return false;
    }
    return true;
}

void Gate::AfterHead(Link& link) {
    if (link.Headed()) {
        link.stage = Stage::Serving;
        return;
    }
    Screening screening = Screen(link);
    if (screening.refusal) {
        link.Answer(WholeAnswer(*screening.refusal), false, std::chrono::seconds(limits.answerSeconds));
    } else if (!screening.ticket.empty()) {
        link.ticket = std::move(screening.ticket);
        link.stage = Stage::Checking;
    } else {
        link.ReadBody();
    }
}

Screening Gate::Screen(Link& link) {
    Screening screening = doorkeeper.screen(link.Head(), link.length);
    if (!screening.refusal && link.length > kSmallest && !Hold(link, link.length)) screening.refusal = Busy();
    return screening;
}

void Gate::Hand(std::unique_ptr<Link> link) {
    bool ending = false;
    {
        const std::scoped_lock lock(mutex);
        ending = closing;
        if (!ending && IsLarge(*link)) {
            wholeLarge.push_back(std::move(link));
            queued.notify_one();
            return;
        }
        if (!ending && whole.size() < static_cast<size_t>(limits.waiting)) {
            whole.push_back(std::move(link));
            queued.notify_one();
            return;
        }
    }
    if (ending) {
        Drop(std::move(link));
        return;
    }
    Release(*link);
    link->Answer(BusyAnswer(), link->stage == Stage::Serving, std::chrono::seconds(limits.answerSeconds));
    Pass(reader, std::move(link));
}

bool Gate::Deliver(std::unique_ptr<Link>& link) {
    const Progress progress = link->SendSome();
    if (progress == Progress::Broken || (progress == Progress::Whole && link->readWhole)) {
        Drop(std::move(link));
        return false;
    }
    if (progress == Progress::Whole) link->Linger();
    return true;
}

}  // namespace vandoria::server
