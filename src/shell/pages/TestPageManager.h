#pragma once

#include <map>

#include "shell/core/VMSingleton.h"
#include "shell/pages/TestPage.h"

namespace vandoria {

/// A small page switcher for test scenes, apart from the game's own.
class TestPageManager : public VMSingleton<TestPageManager> {
public:
    /// With a `targetLevel` that scene is loaded first.
    void ShowPageWithName(std::string pageName, std::string targetLevel = {});
    void ShowPreviousPage();

    std::string CurrentPage;
    std::string PreviousPage;
    bool IsTransitioning = false;

private:
    void OnAwake() override;
    void SetUpScene();
    void Switch(const std::string& pageName);
    Ref<TestPage> Find(const std::string& pageName) const;

    std::map<std::string, Ref<TestPage>> Pages;
    std::string targetPage;
    std::string previousSceneName;
};

}  // namespace vandoria
