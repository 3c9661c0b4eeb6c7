/*
 * Declares a test page whose defaults allow every switch and whose `Hide` just deactivates its
 * object.
 */
#pragma once

#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// A screen of a test scene, switched by `TestPageManager`.
class TestPage : public Component {
public:
    virtual bool CanBeShown() { return true; }
    virtual void Show();
    virtual bool CanBeHidden() { return true; }
    virtual void Hide() { Object().SetActive(false); }
    virtual void SetLevelToLoad(const std::string& levelName) { sceneToLoad = levelName; }
    virtual void ShowPage(const std::string& inName);
    virtual void ShowPreviousPage();

    std::string eventToPlayOnShow;
    std::string sceneToLoad;
    // Read and cleared when `TestPageManager` sets up the scene; it counts only if no page was
    // asked for.
    bool ShowOnStart = false;
};

}  // namespace vandoria
