/*
 * Owns the started runs and drives each from its innermost waiting coroutine until the outermost
 * one is done, its owner dies or it is stopped.
 */
#include "platform/engine/time/TaskScheduler.h"

#include "platform/engine/Engine.h"

namespace vandoria {

TaskHandle TaskScheduler::Add(Task task, Lifetime owner) {
    // Taken first, because moving the task empties its handle.
    const Task::Coroutine coroutine = task.coroutine;
    TaskHandle handle;
    handle.run = runs.emplace_back(new TaskRun{std::move(task), std::move(owner), coroutine});
    coroutine.promise().run = runs.back().get();
    return handle;
}

void TaskScheduler::Step(const TaskHandle& handle) {
    if (const auto run = handle.run.lock()) Step(*run);
}

void TaskScheduler::Step(TaskRun& run) {
    try {
        if (run.condition && !run.condition()) return;
        // Tested after the condition, which may itself have ended the run.
        if (run.IsOver()) return;
        run.waiter.resume();
        if (!run.task.coroutine.done()) return;
        run.task.await_resume();
    } catch (...) {
        ReportException("a task");
    }
    run.stopped = true;
}

// Stopped tasks are freed only here, where none of them can be in the middle of a step.
void TaskScheduler::Resume() {
    // A step may add runs and so move the vector's storage, hence the index.
    for (size_t i = 0; i < runs.size(); ++i) {
        TaskRun& run = *runs[i];
        if (!run.IsOver() && run.waitingSinceFrame < Time::Frame()) Step(run);
    }
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

}  // namespace vandoria
