#include "platform/engine/scene/World.h"

namespace vandoria {

World::World() : root(*this, nullptr, ""), persistent(root.AddChild("")) {}

SceneObject& World::Construct(SceneObject& parent, std::string name, const std::function<void(SceneObject&)>& build) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.underConstruction = true;
    object.Refresh();
    try {
        build(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    object.underConstruction = false;
    object.Refresh();
    return object;
}

void World::Update() {
    StartNewcomers();
    CallStarted(&Component::Update);
}

void World::LateUpdate() {
    StartNewcomers();
    CallStarted(&Component::LateUpdate);
}

// The hooks add to the list and leave gaps in it, hence the indices.
void World::StartNewcomers() {
    for (size_t i = 0; i < updated.size(); ++i) {
        if (updated[i] && !std::exchange(updated[i]->started, true)) updated[i]->CallHook(&Component::OnFirstFrame);
    }
}

// What is enabled meanwhile waits, or a component that re-enables itself would keep the frame from ending.
void World::CallStarted(void (Component::*hook)()) {
    for (size_t i = 0, count = updated.size(); i < count; ++i) {
        if (updated[i] && updated[i]->started) updated[i]->CallHook(hook);
    }
}

// Every destroy hook runs before anything is freed, so that they can still reach each other; they may condemn more.
void World::CollectDestroyed() {
    for (size_t i = 0; i < condemned.size(); ++i) {
        for (const Ref<Component>& component : condemned[i]->GetAllInChildren<Component>(Inactive::Include)) {
            if (component && std::exchange(component->created, false)) component->CallHook(&Component::OnDestroy);
        }
    }
    for (const Ref<SceneObject>& object : std::exchange(condemned, {})) {
        if (object) object->Detach();
    }
    CloseGaps();
}

void World::DestroyEverything() {
    for (const Ref<SceneObject>& scene : root.ChildRefs()) {
        if (scene.Get() != &persistent) scene->Destroy();
    }
    CollectDestroyed();
    while (!persistent.children.empty()) {
        persistent.DestroyChildren();
        CollectDestroyed();
    }
}

void World::Enlist(Component& component) {
    component.updateSlot = updated.size();
    updated.push_back(&component);
}

void World::Delist(Component& component) {
    updated[component.updateSlot] = nullptr;
}

void World::Condemn(SceneObject& object) {
    condemned.emplace_back(object);
}

void World::CloseGaps() {
    if (std::erase(updated, nullptr) == 0) return;
    for (size_t i = 0; i < updated.size(); ++i) updated[i]->updateSlot = i;
}

}  // namespace vandoria
