/*
 * Runs each job on its own thread and keeps the futures, whose destructors are what waits for the
 * threads.
 */
#include "platform/rtc/capture/Workers.h"

#include <condition_variable>
#include <utility>

#include "platform/base/Guard.h"

namespace vandoria::rtc {

Workers::~Workers() {
    // Work that is ending may still start other work.
    for (;;) {
        std::unique_lock lock(mutex);
        const auto awaited = std::exchange(running, {});
        // The lock must go before the futures are destroyed, or ending work that calls Start would
        // wait for it forever.
        lock.unlock();
        if (awaited.empty()) return;
    }
}

Job Workers::Start(std::function<void(std::stop_token)> work) {
    const std::stop_source stop;
    const std::scoped_lock lock(mutex);
    // Only finished futures are dropped here, as dropping a running one would block the caller.
    running.remove_if(
        [](const auto& done) { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    running.push_back(std::async(std::launch::async, [work = std::move(work), token = stop.get_token()]() mutable {
        // Moved out of the lambda, so that what the work captured is released as it ends, not when
        // its future is dropped.
        Guard("a media thread", [&] { std::exchange(work, {})(token); });
    }));
    return Job(stop);
}

bool Rest(const std::stop_token& stop, std::chrono::milliseconds time) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing notifies this condition, so a stop or the timeout ends the wait.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace vandoria::rtc
