#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// A screen: a component on an object under the scene's "UIRoot", addressed by that object's name.
/// Data for the next page goes in static fields of its class, set before the switch.
class Page : public Component {
public:
    virtual bool CanBeShown() { return true; }
    /// A switch asked for from in here is ignored, so routing has to wait a frame.
    virtual void Show();
    virtual bool CanBeHidden() { return true; }
    virtual void Hide();
    virtual void HideFTUE();

    /// These put the page's name in front.
    virtual void Log(const std::string& message) const;
    virtual void LogError(const std::string& message) const;
    virtual void LogWarning(const std::string& message) const;

    /// Runs a step that may fail. A failure is logged as this page's error, naming `step`, and the page goes on.
    template <class Work>
    void GuardStep(std::string_view step, Work&& work) {
        try {
            work();
        } catch (...) {
            LogStepFailure(step);
        }
    }
    /// Logs a failure in the page's own form: "error: " + message + " inner:" + inner + " stacktrace:" + trace.
    void LogFailure(std::string_view message, std::string_view inner, std::string_view trace) const;

    /// Makes the next `ShowPage` load that scene first.
    virtual void SetLevelToLoad(const std::string& levelName) { sceneToLoad = levelName; }
    virtual void ShowPage(const std::string& inName);
    virtual void ShowPreviousPage();

    /// Shown when its scene becomes active and no other page was asked for.
    bool ShowOnStart = false;
    std::string eventToPlayOnShow;
    std::string sceneToLoad;

protected:
    /// Logs the exception being handled. Call it inside a catch block.
    void LogStepFailure(std::string_view step) const;

    /// Answers to the names of its operations without arguments.
    void OnMessage(std::string_view message) override;
};

/// Lets an object inside a page call it by name.
class PageChild : public Component {
public:
    void SendMessageToParentPage(std::string_view message);
};

/// Marks a child of the "UIRoot" that holds pages.
class PageContainer : public Component {};
class PageContainerDominant : public PageContainer {};

// Pages with no behaviour of their own.
class FacebookLoginPage : public Page {};
class GameplayPreviewPage : public Page {};
class MatchLobbyPage : public Page {};
class SwapPage : public Page {};
class VictoryPage : public Page {};

}  // namespace vandoria
