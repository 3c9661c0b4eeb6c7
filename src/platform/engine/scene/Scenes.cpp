/*
 * Queues scene loads and unloads and carries them out in `AdvanceLoads`, unloads first. A request
 * passes through two stages there: one call marks it ready, and a later one hands it to
 * `Activate`, which clears away old scenes, builds the new one under the world's root and raises
 * the events. An entry's `root` tells whether its scene is loaded.
 */
#include "platform/engine/scene/Scenes.h"

#include "platform/base/Log.h"
#include "platform/engine/scene/World.h"

namespace vandoria {

void Scenes::Register(std::string name, Builder build) {
    // The build index equals the position in `entries`, which the lookups rely on, so entries must
    // not be reordered or removed.
    entries.push_back({{std::move(name), static_cast<int>(entries.size())}, std::move(build)});
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    const int index = IndexOf(name);
    if (index >= 0) return LoadAsync(index, mode);
    Log::Error("The scene {} is not in the build", name);
    return std::make_shared<SceneLoad>(SceneLoad{.isDone = true});
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    const Scene& scene = entries.at(buildIndex).scene;
    return requests.emplace_back(Request{scene.buildIndex, mode, std::make_shared<SceneLoad>()}).load;
}

void Scenes::LoadNow(std::string_view name) {
    // For an unknown name `IndexOf` gives -1, which `at` takes as a huge index and answers by
    // throwing.
    Activate(entries.at(IndexOf(name)), LoadMode::Single);
}

void Scenes::UnloadAsync(std::string_view name) {
    if (IsLoaded(name)) unloads.push_back(IndexOf(name));
}

void Scenes::SetActive(std::string_view name) {
    if (!IsLoaded(name) || name == active.name) return;
    const Scene old = std::exchange(active, entries[IndexOf(name)].scene);
    onActiveChanged(old, active);
}

bool Scenes::IsLoaded(std::string_view name) const {
    const int index = IndexOf(name);
    return index >= 0 && entries[index].root;
}

SceneObject& Scenes::ActiveRoot() const {
    // The active scene has no root between its predecessor's unloading and its own construction;
    // objects made then go to the persistent root.
    SceneObject* const root = active.IsValid() ? entries[active.buildIndex].root.Get() : nullptr;
    return root ? *root : world.Persistent();
}

void Scenes::AdvanceLoads() {
    // The list is emptied first, so an unload requested by a hook waits for the next call. The
    // active scene is checked here because it may have changed since the request.
    for (const int index : std::exchange(unloads, {})) {
        if (index != active.buildIndex) Unload(entries[index]);
    }
    // An activation may ask for further loads, which wait for the next frame.
    for (size_t i = 0, count = requests.size(); i < count; ++i) {
        // This must be a copy: an activation can add requests, and the vector may then move its
        // elements.
        const auto [buildIndex, mode, load] = requests[i];
        // With activation allowed, the first call raises the progress from 0 to 0.9 and the second
        // activates. Without it the load stays at 0.9.
        if (load->progress < SceneLoad::kReady) {
            load->progress = SceneLoad::kReady;
        } else if (load->allowActivation) {
            Activate(entries[buildIndex], mode);
            *load = {.progress = 1, .isDone = true};
        }
    }
    // Erasing waits until after the loop so that the indices hold; requests added meanwhile are
    // not done and stay.
    std::erase_if(requests, [](const Request& request) { return request.load->isDone; });
}

int Scenes::IndexOf(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.scene.name == name) return entry.scene.buildIndex;
    }
    return -1;
}

void Scenes::Activate(Entry& entry, LoadMode mode) {
    const Scene old = active;
    for (Entry& loaded : entries) {
        // An additive load removes just an earlier copy of the same scene, so an entry never
        // stands for two roots.
        if (mode == LoadMode::Single || &loaded == &entry) Unload(loaded);
    }
    // `active` is set before construction and `root` before the builder runs, so `ActiveRoot`
    // already means the new scene inside a single load's builder.
    if (mode == LoadMode::Single) active = entry.scene;

    World::Construct(world.Root(), "", [&](SceneObject& root) {
        entry.root = root;
        Guard(entry.scene.name, [&] { entry.build(root); });
    });

    if (mode == LoadMode::Single) onActiveChanged(old, entry.scene);
    onLoaded(entry.scene);
}

void Scenes::Unload(Entry& entry) {
    // A scene whose unload was requested twice in one frame reaches this the second time.
    if (!entry.root) return;
    entry.root->Destroy();
    // Collecting at once runs the destroy hooks before `onUnloaded`, and before a replacement is
    // built.
    world.CollectDestroyed();
    onUnloaded(entry.scene);
}

}  // namespace vandoria
