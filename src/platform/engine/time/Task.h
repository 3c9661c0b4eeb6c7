#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vandoria {

struct TaskRun;

/// Work that is spread over frames: a coroutine that awaits `Seconds`, `NextFrame`, `Until`, a tween or another task.
/// It does nothing until a component runs it or a task awaits it. Its caller is gone by the time it resumes, so take
/// parameters by value, and make it a method rather than a lambda with captures.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept { return finished.promise().caller; }
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        TaskRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class TaskScheduler;
    explicit Task(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Holds a task for at least one frame, and then until its condition is true.
class [[nodiscard]] Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Task::Coroutine waiter);
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

Until NextFrame();
Until Seconds(double seconds);

/// Names a running task. The default one names none.
class TaskHandle {
public:
    bool IsRunning() const;
    /// A task that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    friend class TaskScheduler;
    std::weak_ptr<TaskRun> run;
};

}  // namespace vandoria
