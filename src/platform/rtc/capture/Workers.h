#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <stop_token>

namespace vandoria::rtc {

/// Work in progress. Dropping it asks the work to stop, and does not wait.
class Job {
public:
    Job() = default;
    explicit Job(std::stop_source stop) : stop(std::move(stop)) {}
    Job(Job&&) = default;
    Job& operator=(Job other) {
        stop.swap(other.stop);
        return *this;
    }
    ~Job() { stop.request_stop(); }

private:
    std::stop_source stop{std::nostopstate};
};

/// Gives each piece of slow work a thread, so that whoever starts or ends it need not wait. Any thread may use it.
class Workers {
public:
    /// Waits for all work to end, so every job must have been dropped.
    ~Workers();

    [[nodiscard]] Job Start(std::function<void(std::stop_token)> work);

private:
    std::mutex mutex;
    std::list<std::future<void>> running;
};

/// Sleeps, and tells whether to go on.
bool Rest(const std::stop_token& stop, std::chrono::milliseconds time);

}  // namespace vandoria::rtc
