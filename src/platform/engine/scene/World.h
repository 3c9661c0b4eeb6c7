#pragma once

#include <functional>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// Owns every scene object, and runs the components' per-frame hooks. For the engine's own use.
class World {
public:
    World();

    SceneObject& Root() { return root; }
    SceneObject& Persistent() { return persistent; }

    /// Makes a child of `parent` whose hooks wait until `build` has finished. When that throws, nothing is left of it.
    static SceneObject& Construct(SceneObject& parent, std::string name,
                                  const std::function<void(SceneObject&)>& build);

    void Update();
    void LateUpdate();
    void CollectDestroyed();
    void DestroyEverything();

    /// The live components, in the order in which they were enabled, with gaps where one was disabled this frame.
    const std::vector<Component*>& LiveComponents() const { return updated; }

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void Delist(Component& component);
    void Condemn(SceneObject& object);
    void StartNewcomers();
    void CallStarted(void (Component::*hook)());
    void CloseGaps();

    std::vector<Component*> updated;
    std::vector<Ref<SceneObject>> condemned;
    SceneObject root;
    SceneObject& persistent;
};

}  // namespace vandoria
