#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace vandoria {

class SceneObject;
class World;

struct Scene {
    std::string name;
    int buildIndex = -1;

    bool IsValid() const { return buildIndex >= 0; }
};

enum class LoadMode { Single, Additive };

/// A load under way.
struct SceneLoad {
    /// The progress at which a load waits for `allowActivation`.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The scenes of the build, and which of them are loaded. Scenes come and go only at the start of a frame.
class Scenes {
public:
    /// Adds the scene's objects as children of the given root.
    using Builder = std::function<void(SceneObject&)>;

    explicit Scenes(World& world) : world(world) {}

    /// Scenes get their build index in the order in which they are registered.
    void Register(std::string name, Builder build);

    /// The load is ready in the next frame and is activated in the first one after that in which it is allowed.
    /// A scene that is not in the build is logged as an error, and its load is done at once.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    /// For the program's first scene and for tests; never from inside a frame.
    void LoadNow(std::string_view name);
    /// The active scene cannot be unloaded.
    void UnloadAsync(std::string_view name);

    /// Not valid before the first load.
    const Scene& Active() const { return active; }
    void SetActive(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    /// Where new objects go. Before the first load they are persistent.
    SceneObject& ActiveRoot() const;

    void AdvanceLoads();

    Event<const Scene&> onLoaded;
    Event<const Scene&> onUnloaded;
    /// The old scene and the new one, after the new objects' creation and enable hooks.
    Event<const Scene&, const Scene&> onActiveChanged;

private:
    struct Entry {
        Scene scene;
        Builder build;
        Ref<SceneObject> root;
    };

    struct Request {
        int buildIndex;
        LoadMode mode;
        std::shared_ptr<SceneLoad> load;
    };

    int IndexOf(std::string_view name) const;
    void Activate(Entry& entry, LoadMode mode);
    void Unload(Entry& entry);

    World& world;
    std::vector<Entry> entries;
    std::vector<Request> requests;
    std::vector<int> unloads;
    Scene active;
};

}  // namespace vandoria
