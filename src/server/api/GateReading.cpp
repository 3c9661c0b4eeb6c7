#include <algorithm>
#include <iterator>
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
                                .expired = [this](Link& link) { Drop(reader.Take(link)); },
                                .turned = [this] { Part(); }};
    reader.Run(stop, steps);
    finishing = true;
    reader.Finish(
        steps,
        [this](Link& link) {
            if (link.GetStage() != Stage::Answering) Drop(reader.Take(link));
        },
        kLastAnswers);
    for (auto& link : reader.Leftovers()) Drop(std::move(link));
    Part();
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
    std::unique_ptr<Link> madeWay;
    bool waits = false;
    {
        const std::scoped_lock lock(mutex);
        // One that made way for a newcomer is closed by the next sweep.
        if (link.evicted) return;
        if (!closing && IsLarge(link)) {
            wholeLarge.push_back(reader.Take(link));
            waits = true;
        } else {
            if (!closing && whole.size() >= static_cast<size_t>(limits.waiting)) madeWay = MakeWaitingRoom(link.peer);
            if (!closing && whole.size() < static_cast<size_t>(limits.waiting)) {
                ++waitingByAddress[link.peer];
                whole.push_back(reader.Take(link));
                waits = true;
            }
        }
    }
    // Outside the lock, so that the worker woken does not wait for it.
    if (waits) queued.notify_one();
    if (madeWay) {
        AnswerBusy(*madeWay);
        reader.Pass(std::move(madeWay));
    }
    // Once it waits, it is a worker's.
    if (!waits) AnswerBusy(link);
}

/// The waiting room is shared by addresses as the connections are: the newest request of the address that holds the
/// most makes way, if it holds more than the newcomer's would, so that one caller's crowd cannot fill it for everyone.
std::unique_ptr<Link> Gate::MakeWaitingRoom(const std::string& peer) {
    const auto most = std::ranges::max_element(waitingByAddress, {}, &decltype(waitingByAddress)::value_type::second);
    const auto mine = waitingByAddress.find(peer);
    const int newcomers = mine == waitingByAddress.end() ? 1 : mine->second + 1;
    if (most == waitingByAddress.end() || most->second <= newcomers) return nullptr;
    const auto newest =
        std::find_if(whole.rbegin(), whole.rend(), [&](const auto& waiting) { return waiting->peer == most->first; });
    std::unique_ptr<Link> madeWay = std::move(*newest);
    whole.erase(std::next(newest).base());
    if (--most->second == 0) waitingByAddress.erase(most);
    return madeWay;
}

void Gate::AnswerBusy(Link& link) {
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
