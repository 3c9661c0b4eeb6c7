#include <utility>

#include "server/api/Gate.h"
#include "server/api/Link.h"

namespace vandoria::server {

namespace {

using Stage = Link::Stage;
using Progress = Link::Progress;

/// How long the answers already made may still take to be sent once the gate closes.
constexpr auto kLastAnswers = std::chrono::seconds(5);

/// What comes of the request once its head has been screened: the body that came with it, when it is to be read.
Progress AfterScreening(Link& link) {
    if (link.GetStage() == Stage::Serving) return Progress::Whole;
    return link.GetStage() == Stage::Body ? link.Receive() : Progress::Partial;
}

}  // namespace

void Gate::Read(std::stop_token stop) {
    BlockHangUpSignal();
    const GateLoop::Steps steps{.ready = [this](Link& link) { Advance(link); },
                                .expired = [this](Link& link) { Drop(reader.Take(link)); }};
    reader.Run(stop, steps);
    finishing = true;
    reader.Finish(
        steps,
        [this](Link& link) {
            if (link.GetStage() != Stage::Answering) Drop(reader.Take(link));
        },
        kLastAnswers);
    for (auto& link : reader.Leftovers()) Drop(std::move(link));
}

void Gate::Advance(Link& link) {
    if (link.evicted) return Drop(reader.Take(link));
    switch (link.GetStage()) {
        case Stage::Head:
        case Stage::Body: return Gather(link);
        case Stage::Answering: return Deliver(link);
        case Stage::Lingering:
            if (link.Drain() == Progress::Broken) Drop(reader.Take(link));
            return;
        default: return;
    }
}

void Gate::Gather(Link& link) {
    Progress progress = link.Receive();
    if (progress == Progress::Headed) {
        AfterHead(link);
        progress = AfterScreening(link);
    }
    if (progress == Progress::Broken) return Drop(reader.Take(link));
    if (link.GetStage() == Stage::Serving || link.GetStage() == Stage::Checking) Hand(link);
}

void Gate::AfterHead(Link& link) {
    if (link.Headed()) return;
    Screening screening = Screen(link);
    if (screening.refusal) {
        link.Answer(WholeAnswer(*screening.refusal), false, std::chrono::seconds(limits.answerSeconds));
    } else if (!screening.ticket.empty()) {
        link.AwaitCheck(std::move(screening.ticket));
    } else {
        link.ReadBody();
    }
}

Screening Gate::Screen(Link& link) {
    Screening screening = doorkeeper.screen(link.Head(), link.length);
    if (!screening.refusal && link.length > kSmallest && !Hold(link, link.length)) screening.refusal = Busy();
    return screening;
}

void Gate::Hand(Link& link) {
    {
        const std::scoped_lock lock(mutex);
        // One that made way for a newcomer is closed by the next sweep.
        if (link.evicted) return;
        if (!closing && whole.size() < static_cast<size_t>(limits.waiting)) {
            whole.push_back(reader.Take(link));
            queued.notify_one();
            return;
        }
    }
    Release(link);
    link.Answer(BusyAnswer(), link.GetStage() == Stage::Serving, std::chrono::seconds(limits.answerSeconds));
}

void Gate::Deliver(Link& link) {
    const Progress progress = link.SendSome();
    if (progress == Progress::Partial) return;
    if (progress == Progress::Whole && link.keepAlive && !finishing) {
        Release(link);
        return link.Renew(limits);
    }
    if (progress == Progress::Broken || link.readWhole) return Drop(reader.Take(link));
    link.Linger();
}

}  // namespace vandoria::server
