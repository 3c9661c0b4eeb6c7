#pragma once

#include "platform/engine/scene/Scenes.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

class LoadingScreen;

/// Changes scenes behind the loading screen, and tells the rest of the game about every change.
class ExtSceneManager : public VMSingleton<ExtSceneManager> {
public:
    static constexpr PrefabAttribute kPrefab{"Managers/ExtSceneManager"};

    static bool IsStadium(std::string_view sceneName);

    /// The new scene is activated no sooner than `secondsDelay` from now. The active scene is loaded again only with
    /// `forceload`.
    void LoadSceneAsync(const std::string& sceneName, float secondsDelay, LoadMode mode, bool forceload);
    /// Shows or hides the loading screen, for a wait that is no scene load.
    void ManageLoadingCanvas(bool activate);
    /// Makes the scene last asked for the active one, after an additive load.
    void ActivateNewScene();

    static float LoadProgress() { return Instance()->percLoading; }

    Event<const Scene&> onLoaded;
    Event<const Scene&> onUnloaded;
    /// The old scene and the new one.
    Event<const Scene&, const Scene&> onActiveChanged;
    Event<bool> onNewSceneIsStadium;
    /// These two frame the loads of `LoadSceneAsync` alone.
    Event<> startLoad;
    Event<> endLoad;

    /// Scenes that are unloaded one change after they were left.
    std::vector<std::string> disposableScenes;
    std::vector<std::string> stadiumScenes;
    Ref<LoadingScreen> loadingScreen;
    /// What the loading screen's bar shows, from 0 to 1.
    float percLoading = 0;

private:
    void OnAwake() override;
    Task Load(std::string sceneName, LoadMode mode, float remaining);
    void OnActiveSceneChanged(const Scene& old, const Scene& next);

    std::string oldSceneName;
    std::string targetSceneName;
};

}  // namespace vandoria
