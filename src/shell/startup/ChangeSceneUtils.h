#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Marks the object that starts the game.
class Bootstart : public Component {};

/// Opens the first real scene a moment after launch.
class ChangeSceneUtils : public Component {
public:
    void OpenScene();

    std::string scene = "SplashScene";

private:
    void OnFirstFrame() override;
    Task OpenSoon();
};

}  // namespace vandoria
