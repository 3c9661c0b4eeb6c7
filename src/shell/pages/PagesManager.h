#pragma once

#include "shell/core/VMSingleton.h"
#include "shell/pages/Page.h"

namespace vandoria {

/// The tag of the object whose children hold a scene's pages.
inline constexpr char kUIRootTag[] = "UIRoot";

/// Switches the visible page by name, across scenes if need be, and remembers one page to go back to.
class PagesManager : public VMSingleton<PagesManager> {
public:
    using Pages = std::vector<Ref<Page>>;

    /// With a `targetLevel` that scene is loaded first. A call during another switch is ignored.
    void ShowPagesWithName(std::string pageName, const std::string& targetLevel = {});
    void ShowPreviousPage();

    /// A name may stand once in each container.
    Pages GetPagesByName(const std::string& pageName) const;
    Pages GetCurrentPage() const { return GetPagesByName(currentPage); }
    Ref<Page> GetCurrent() const;

    /// Collects the active scene's pages and shows the one that was asked for, else the scene's own choice.
    void InitManagerOnScene();
    void RefreshPageContainersList();
    void HideAllPages();

    std::string currentPage;
    std::string previousPage;
    /// The page to show once the coming scene is active.
    std::string targetPage;
    /// Empty when going back stays in this scene.
    std::string previousSceneName;
    bool isTransitioning = false;

private:
    struct Container {
        std::string name;
        Pages pages;
    };

    void OnAwake() override;
    bool MaySwitch(const std::string& pageName, const Pages& leaving, const Pages& coming) const;
    void Switch(const std::string& pageName);

    std::vector<Container> Containers;
};

}  // namespace vandoria
