#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vandoria {

/// Shows the logo, waits for the session and the remote configuration, and hands over to the menu.
class SplashPage : public Component {
public:
    /// Starts over with a new session.
    void RestartApp();

    std::string targetSceneToLoad = "MenuEnterMatch";
    std::string pageToLoad = "StartPage";

private:
    void OnEnable() override;
    Task Fetch();
    void HandOver();
};

}  // namespace vandoria
