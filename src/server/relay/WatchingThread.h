#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "server/relay/MatchObserver.h"

namespace vandoria::server {

/// Watches the relay's matches on a thread of its own, so that the threads that move packets only queue what they
/// seal. A match whose watching falls a whole queue behind is given up, and no more of it is queued: a slow watcher
/// must neither hold up the matches nor grow the relay's memory without end.
class WatchingThread : public MatchObserver {
public:
    /// Sealed ticks of all matches that may wait at once.
    static constexpr std::size_t kMostWaiting = 1 << 16;

    /// The observer outlives it, and is called on its thread alone.
    explicit WatchingThread(MatchObserver& observer);
    /// What still waits is dropped.
    ~WatchingThread();

    /// Any thread may call it; the watcher that it gives may be used from one thread at a time.
    std::unique_ptr<MatchWatcher> Watch(std::uint64_t room, const lockstep::StartPacket& opening,
                                        const std::vector<std::string>& userIds) override;

    /// Matches given up since the start.
    std::uint64_t MatchesGivenUp() const { return givenUp; }

private:
    class Queued;
    struct Watched;

    /// False when the queue is full.
    bool Post(std::function<void()> job);
    void Work(std::stop_token stop);

    MatchObserver& observer;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    std::atomic<std::uint64_t> givenUp = 0;
    std::jthread thread;
};

}  // namespace vandoria::server
