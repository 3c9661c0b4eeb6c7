/*
 * Waits one second after the first frame, then asks the scene manager for the configured scene.
 */
#include "shell/startup/ChangeSceneUtils.h"

#include "shell/loading/ExtSceneManager.h"

namespace vandoria {

void ChangeSceneUtils::OnFirstFrame() {
    Run(OpenSoon());
}

Task ChangeSceneUtils::OpenSoon() {
    co_await Seconds(1);
    OpenScene();
}

void ChangeSceneUtils::OpenScene() {
    ExtSceneManager::Instance()->LoadSceneAsync(scene, 0, LoadMode::Single, true);
}

}  // namespace vandoria
