/*
 * Carries a room's calls to its match watcher over to one thread, through a bounded queue that all
 * matches share. Watch queues the making of the real watcher and gives the room a proxy that
 * queues each later call. Jobs run in the order they were posted, so the watcher is made before
 * its first tick reaches it.
 */
#include "server/relay/WatchingThread.h"

#include "platform/base/Guard.h"
#include "platform/base/Log.h"

namespace vandoria::server {

/// One match's watcher, which is called on the watching thread alone.
struct WatchingThread::Watched {
    // Null until the job queued by Watch has run, and after it if the observer gave none.
    std::unique_ptr<MatchWatcher> watcher;
    std::atomic<bool> givenUp = false;
};

/// What a room holds: it queues each sealed tick for the watcher.
class WatchingThread::Queued : public MatchWatcher {
public:
    Queued(WatchingThread& owner, std::shared_ptr<Watched> watched) : owner(owner), watched(std::move(watched)) {}

    void Began(int slot, double secondsPlayed) override {
        Queue([slot, secondsPlayed](MatchWatcher& watcher) { watcher.Began(slot, secondsPlayed); });
    }

    void Sealed(std::span<const lockstep::PackedInput> inputs, double secondsPlayed) override {
        // The span is only a view of the caller's memory, so the job takes its own copy.
        Queue([copy = std::vector(inputs.begin(), inputs.end()), secondsPlayed](MatchWatcher& watcher) {
            watcher.Sealed(copy, secondsPlayed);
        });
    }

private:
    void Queue(std::function<void(MatchWatcher&)> call) {
        if (watched->givenUp) return;
        // The job shares the match's state and not the proxy, which may be gone by the time it
        // runs.
        const auto job = [watched = watched, call = std::move(call)] {
            if (watched->watcher && !watched->givenUp) call(*watched->watcher);
        };
        // A lost call would leave a gap in the match, so one refusal ends its watching for good.
        if (!owner.Post(job)) GiveUp();
    }

    void GiveUp() {
        watched->givenUp = true;
        ++owner.givenUp;
        Log::Error("A relayed match is no longer watched: its watcher fell {} ticks behind", kMostWaiting);
    }

    WatchingThread& owner;
    std::shared_ptr<Watched> watched;
};

// The thread starts here, and is declared last so that all that Work uses is built before it and
// outlives it.
WatchingThread::WatchingThread(MatchObserver& observer)
    : observer(observer), thread([this](std::stop_token stop) { Work(stop); }) {}

WatchingThread::~WatchingThread() = default;

std::unique_ptr<MatchWatcher> WatchingThread::Watch(std::uint64_t room, const lockstep::StartPacket& opening,
                                                    const std::vector<std::string>& userIds) {
    auto watched = std::make_shared<Watched>();
    const auto begin = [this, watched, room, opening, userIds] {
        watched->watcher = observer.Watch(room, opening, userIds);
    };
    if (!Post(begin)) return nullptr;
    return std::make_unique<Queued>(*this, std::move(watched));
}

bool WatchingThread::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        if (jobs.size() >= kMostWaiting) return false;
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
    return true;
}

/// A watcher goes with the last job that holds it, here or in its room.
void WatchingThread::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Jobs run unlocked, so that a slow watcher does not block Post.
        lock.unlock();
        Guard("the watching of a match", job);
        job = nullptr;
        lock.lock();
    }
}

}  // namespace vandoria::server
