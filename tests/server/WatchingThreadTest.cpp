/*
 * Checks that WatchingThread, which passes match events through a bounded queue to watchers on
 * another thread, drops a match that falls too far behind without harming later ones. A latch
 * holds the watcher up until the queue has overflowed, and atomics carry the results back to the
 * test.
 */
#include <array>
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "server/relay/WatchingThread.h"

namespace vandoria::server {
namespace {

/// Its watchers take no tick before the word, as a referee would that cannot keep up, and count those they take.
struct SlowObserver : MatchObserver {
    struct Watcher : MatchWatcher {
        Watcher(SlowObserver& observer, std::uint64_t room) : observer(observer), room(room) {}
        void Began(int, double) override { observer.heard[room] = true; }
        void Sealed(std::span<const lockstep::PackedInput>, double) override {
            observer.go.wait();
            ++observer.ticks[room];
        }
        SlowObserver& observer;
        std::uint64_t room;
    };

    std::unique_ptr<MatchWatcher> Watch(std::uint64_t room, const lockstep::StartPacket&,
                                        const std::vector<std::string>&) override {
        return std::make_unique<Watcher>(*this, room);
    }

    std::latch go{1};
    // Indexed by room, so a test may use rooms 0 to 2 only.
    std::array<std::atomic<int>, 3> ticks{};
    std::array<std::atomic<bool>, 3> heard{};
};

TEST(WatchingThread, AMatchWhoseWatcherFallsAWholeQueueBehindIsGivenUpAndTheOthersGoOn) {
    SlowObserver observer;
    WatchingThread watching(observer);
    const std::vector<lockstep::PackedInput> inputs(2);
    const std::unique_ptr<MatchWatcher> slow = watching.Watch(0, {}, {"ann", "bob"});
    // The watcher can take one tick at most before it blocks, so twice the queue's length is sure
    // to overflow it.
    for (std::size_t tick = 0; tick < 2 * WatchingThread::kMostWaiting; ++tick) slow->Sealed(inputs, 0);
    EXPECT_EQ(watching.MatchesGivenUp(), 1);

    // No new match is watched either while the queue is full.
    EXPECT_EQ(watching.Watch(1, {}, {"cy", "dan"}), nullptr);
    observer.go.count_down();
    // Watch gives null while the queue is full, hence the retry. Once the sentinel's Began is
    // heard, what was queued before it has been dealt with.
    const auto drain = [&](std::uint64_t room) {
        std::unique_ptr<MatchWatcher> sentinel;
        while (!(sentinel = watching.Watch(room, {}, {"eve", "fay"}))) std::this_thread::yield();
        sentinel->Began(0, 0);
        while (!observer.heard[room]) std::this_thread::yield();
    };
    drain(2);

    const std::unique_ptr<MatchWatcher> next = watching.Watch(1, {}, {"cy", "dan"});
    for (int tick = 0; tick < 100; ++tick) next->Sealed(inputs, 0);
    // A tick for the match already given up; it must not reach the watcher.
    slow->Sealed(inputs, 0);
    // Sent last as a marker, so the counts are final once it is heard.
    next->Began(0, 0);
    while (!observer.heard[1]) std::this_thread::yield();

    // One if the watcher was already waiting inside a tick when its match was given up, otherwise
    // none.
    EXPECT_LE(observer.ticks[0], 1);
    EXPECT_EQ(observer.ticks[1], 100);
    EXPECT_EQ(watching.MatchesGivenUp(), 1);
}

}  // namespace
}  // namespace vandoria::server
