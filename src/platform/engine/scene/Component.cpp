/*
 * Keeps a component in step with its object. `Refresh` compares the state it should have with the
 * one it has, then runs the hooks that close the gap; the object calls it when attaching or
 * changing activity, and `SetEnabled` calls it too.
 */
#include "platform/engine/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/time/TaskScheduler.h"

namespace vandoria {

const std::string& Component::Name() const {
    return object->name;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

TaskHandle Component::Run(Task task) {
    if (!object->IsActiveInHierarchy()) {
        Log::Info("A task of {} was not started: {} is inactive", TypeName(typeid(*this)), Name());
        return {};
    }
    std::erase_if(tasks, [](const TaskHandle& held) { return !held.IsRunning(); });
    // The handle is held before the first step, which may well deactivate the object.
    const TaskHandle handle = tasks.emplace_back(Service<TaskScheduler>().Add(std::move(task), Life()));
    TaskScheduler::Step(handle);
    return handle;
}

void Component::StopAllTasks() {
    // The list is taken out first, so the loop walks one that nothing else can change.
    for (TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportException(fmt::format("{} on {}", TypeName(typeid(*this)), Name()));
    }
}

void Component::Refresh() {
    if (!object->IsActiveInHierarchy()) {
        // Only an inactive object stops the tasks; disabling the component leaves them running.
        StopAllTasks();
    } else if (!std::exchange(created, true)) {
        CallHook(&Component::OnCreate);
    }

    // Worked out afresh, as the create hook may have changed either condition.
    if (live == (enabled && object->IsActiveInHierarchy())) return;
    // Flipped before the hook, so that a nested refresh does not run the same hook again.
    live = !live;
    if (live) {
        object->world.Enlist(*this);
        CallHook(&Component::OnEnable);
    } else {
        object->world.Delist(*this);
        CallHook(&Component::OnDisable);
    }
}

}  // namespace vandoria
