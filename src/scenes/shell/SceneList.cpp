#include "scenes/shell/SceneList.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/match/MatchScenes.h"
#include "scenes/shell/ShellScenes.h"

namespace vandoria {

void RegisterScenes() {
    RegisterManagerTemplates();

    // The session knows the first two by their index.
    Scenes& scenes = Service<Scenes>();
    scenes.Register("SplashScene", BuildSplashScene);
    scenes.Register("MenuEnterMatch", BuildMenuScene);
    RegisterStadiumScenes();
    scenes.Register(kBootScene, BuildBootScene);
}

}  // namespace vandoria
