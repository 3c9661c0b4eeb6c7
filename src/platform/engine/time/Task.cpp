/*
 * Links awaiting coroutines into one chain that shares a TaskRun, where the innermost wait leaves
 * its condition for the scheduler.
 */
#include "platform/engine/time/Task.h"

#include "platform/engine/Engine.h"
#include "platform/engine/time/TaskScheduler.h"

namespace vandoria {

Task::~Task() {
    if (coroutine) coroutine.destroy();
}

Task::Coroutine Task::await_suspend(Coroutine caller) {
    // The awaited task needs the run before it starts, since its own waits are stored there.
    coroutine.promise().run = caller.promise().run;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Task::await_resume() const {
    if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
}

void Until::await_suspend(Task::Coroutine waiter) {
    TaskRun& run = *waiter.promise().run;
    run.waiter = waiter;
    run.condition = std::move(condition);
    run.waitingSinceFrame = Time::Frame();
}

Until NextFrame() {
    // The condition holds at once; the delay comes from Resume, which skips runs whose wait began
    // in the current frame.
    return Until([] { return true; });
}

Until Seconds(double seconds) {
    // The slack keeps a whole number of frames from becoming one more through rounding.
    constexpr double kSlack = 1e-5;
    return Until([end = Time::Now() + seconds - kSlack] { return Time::Now() >= end; });
}

bool TaskHandle::IsRunning() const {
    const auto held = run.lock();
    return held && !held->IsOver();
}

void TaskHandle::Stop() {
    if (const auto held = run.lock()) held->stopped = true;
}

}  // namespace vandoria
