#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/engine/time/Task.h"

namespace vandoria {

class SceneObject;

/// A piece of behaviour or data on a scene object, which owns it. Keep it as a `Ref`, never as a pointer.
/// An exception ends only the hook that raised it.
class Component : public Owner {
public:
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *object; }
    const std::string& Name() const;

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Between its enable and its disable hook: it is enabled and its object is active in the hierarchy.
    bool IsLive() const { return live; }

    /// Runs the task up to its first wait. It is stopped when the object is deactivated or destroyed, and does not
    /// start on an inactive one.
    TaskHandle Run(Task task);
    void StopAllTasks();

protected:
    /// Once, when the object first is active, even if this component is disabled.
    virtual void OnCreate() {}
    /// Inside the call that makes it live.
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, provided that `OnCreate` ran.
    virtual void OnDestroy() {}
    /// A call by name, from `SceneObject::SendMessage`.
    virtual void OnMessage(std::string_view /*message*/) {}

private:
    friend class SceneObject;
    friend class World;

    void CallHook(void (Component::*hook)());
    /// Runs whichever hooks bring it into line with its object. Any of them may change that object again.
    void Refresh();

    SceneObject* object = nullptr;
    std::vector<TaskHandle> tasks;
    size_t updateSlot = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
};

}  // namespace vandoria
