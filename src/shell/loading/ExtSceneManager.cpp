/*
 * Runs scene loads and passes scene changes on to the rest of the game. `LoadSceneAsync` fires
 * `startLoad` and starts the `Load` task, which holds back activation, feeds `percLoading` for the
 * loading screen and ends with `endLoad`. The change itself arrives in `OnActiveSceneChanged`,
 * which unloads disposable scenes and then informs the listeners.
 */
#include "shell/loading/ExtSceneManager.h"

#include <algorithm>

#include "analytics/ads/AdClient.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "shell/loading/LoadingScreen.h"

namespace vandoria {

bool ExtSceneManager::IsStadium(std::string_view sceneName) {
    return ContainsIgnoringCase(sceneName, "game");
}

void ExtSceneManager::OnAwake() {
    isPersistent = true;
    Scenes& scenes = Service<Scenes>();
    scenes.onLoaded.Add(this, [this](const Scene& scene) { onLoaded(scene); });
    scenes.onUnloaded.Add(this, [this](const Scene& scene) { onUnloaded(scene); });
    scenes.onActiveChanged.Add(this, &ExtSceneManager::OnActiveSceneChanged);
}

void ExtSceneManager::LoadSceneAsync(const std::string& sceneName, float secondsDelay, LoadMode mode, bool forceload) {
    if (sceneName == Service<Scenes>().Active().name && !forceload) return;
    targetSceneName = sceneName;
    // Reset before `startLoad` fires, so that its listeners do not start from the 1 that the last
    // load ended on.
    percLoading = 0;
    startLoad();
    Run(Load(targetSceneName, mode, secondsDelay));
}

// The name is taken by value, since the coroutine outlives the call and a later request may change
// `targetSceneName`.
Task ExtSceneManager::Load(std::string sceneName, LoadMode mode, float remaining) {
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadAsync(sceneName, mode);
    load->allowActivation = false;
    Log::Info("Pro :{}", load->progress);

    while (!load->isDone) {
        percLoading = load->progress;
        if (load->progress >= SceneLoad::kReady) {
            percLoading = 1;
            // Time spent loading already counts: with a delay of 3 seconds and a load ready after
            // 2, about 1 second is left to wait.
            if (remaining > 0) co_await Seconds(remaining);
            load->allowActivation = true;
        } else {
            remaining -= Time::Delta();
        }
        co_await NextFrame();
    }
    endLoad();
}

void ExtSceneManager::ManageLoadingCanvas(bool activate) {
    if (activate) percLoading = 0;
    if (!loadingScreen) return;
    activate ? loadingScreen->ActivateLoadingPanel() : loadingScreen->DeactivateLoadingPanel();
}

void ExtSceneManager::ActivateNewScene() {
    Service<Scenes>().SetActive(targetSceneName);
}

void ExtSceneManager::OnActiveSceneChanged(const Scene& old, const Scene& next) {
    if (old.IsValid()) {
        // `oldSceneName` still names the scene left one change earlier. Going A, B, C, the change
        // to C tests A for unloading, then stores B.
        if (std::ranges::count(disposableScenes, oldSceneName) > 0) Service<Scenes>().UnloadAsync(oldSceneName);
        oldSceneName = old.name;
    }
    onActiveChanged(old, next);
    onNewSceneIsStadium(IsStadium(next.name));
    AimAdsThroughMainCamera();
}

}  // namespace vandoria
