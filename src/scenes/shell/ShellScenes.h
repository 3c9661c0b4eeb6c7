#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

class PlayFabAuthManager;

void RegisterManagerTemplates();

/// Holds the managers that last for the whole run. It is never loaded again.
void BuildBootScene(SceneObject& scene);
void BuildSplashScene(SceneObject& scene);
/// Every page between matches.
void BuildMenuScene(SceneObject& scene);

/// The managers that any scene with pages, pop-ups and sound needs.
void AddShellManagers(SceneObject& scene);
PlayFabAuthManager& BuildSession(SceneObject& object);

}  // namespace vandoria
