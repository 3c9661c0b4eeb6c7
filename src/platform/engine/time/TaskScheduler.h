#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/engine/time/Task.h"

namespace vandoria {

/// A started task together with the tasks that it is awaiting.
struct TaskRun {
    bool IsOver() const { return stopped || !owner.IsAlive(); }

    Task task;
    Lifetime owner;
    /// The innermost coroutine, what it waits for, and since when.
    std::coroutine_handle<> waiter;
    std::function<bool()> condition;
    int64_t waitingSinceFrame = 0;
    bool stopped = false;
};

/// Resumes the started tasks once a frame, oldest first. For the engine's own use.
class TaskScheduler {
public:
    TaskHandle Add(Task task, Lifetime owner);
    /// Runs the task up to its next wait, provided that its present one is over.
    static void Step(const TaskHandle& handle);

    void Resume();

private:
    static void Step(TaskRun& run);

    std::vector<std::shared_ptr<TaskRun>> runs;
};

}  // namespace vandoria
