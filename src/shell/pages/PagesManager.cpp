/*
 * Finds the pages of the active scene and switches between them by name. Within a scene
 * `ShowPagesWithName` goes straight to `Switch`; with a level it stores `targetPage` and starts a
 * load, and `InitManagerOnScene` finishes the switch when the new scene becomes active.
 * `isTransitioning` is set while pages are swapped or a scene is awaited, and turns further
 * requests away.
 */
#include "shell/pages/PagesManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"

namespace vandoria {
namespace {

constexpr float kLoadingScreenSeconds = 3;

}  // namespace

void PagesManager::OnAwake() {
    ExtSceneManager::Instance()->onActiveChanged.Add(this,
                                                     [this](const Scene&, const Scene&) { InitManagerOnScene(); });
}

void PagesManager::InitManagerOnScene() {
    // Ends the transition that `ShowPagesWithName` began before the load.
    isTransitioning = false;
    RefreshPageContainersList();
    HideAllPages();
    // Even when it has the name of the page just left: that one went with its scene.
    if (!targetPage.empty()) Switch(std::exchange(targetPage, {}));
}

void PagesManager::RefreshPageContainersList() {
    Containers.clear();
    const SceneObject* const root = FindByTag(kUIRootTag);
    if (!root) return;
    for (const auto& child : root->Children()) {
        Containers.push_back({child->name, child->GetAllInChildren<Page>(Inactive::Include)});
    }
}

void PagesManager::HideAllPages() {
    for (const Container& container : Containers) {
        for (const Ref<Page>& page : container.pages) {
            // The flag is used up even when a requested page wins. The first flagged page is taken
            // only if no `targetPage` is set.
            if (std::exchange(page->ShowOnStart, false) && targetPage.empty()) targetPage = page->Name();
            if (page->Name() != targetPage) page->Hide();
        }
    }
}

// The name is a copy because `ShowPreviousPage` passes `previousPage`, which `Switch` overwrites
// before it last reads the name.
void PagesManager::ShowPagesWithName(std::string pageName, const std::string& targetLevel) {
    if (isTransitioning) return;
    if (!targetLevel.empty()) {
        isTransitioning = true;
        targetPage = std::move(pageName);
        previousPage = currentPage;
        previousSceneName = Service<Scenes>().Active().name;
        ExtSceneManager::Instance()->LoadSceneAsync(targetLevel, kLoadingScreenSeconds, LoadMode::Single, true);
    } else if (pageName != currentPage) {
        Switch(pageName);
    }
}

void PagesManager::ShowPreviousPage() {
    // The scene name is copied, as `ShowPagesWithName` takes a reference and overwrites
    // `previousSceneName` before it starts the load.
    if (!previousPage.empty()) ShowPagesWithName(previousPage, std::string(previousSceneName));
}

bool PagesManager::MaySwitch(const std::string& pageName, const Pages& leaving, const Pages& coming) const {
    // Must come first: `all_of` is true for an empty list, and `Switch` later calls
    // `coming.back()`.
    if (coming.empty()) {
        Log::Error("[PageManager] can't show {} because this scene has no such page", pageName);
        return false;
    }
    if (!std::ranges::all_of(coming, &Page::CanBeShown)) {
        Log::Error("[PageManager] can't show {} because the page's method CanBeShown returned false", pageName);
        return false;
    }
    if (!std::ranges::all_of(leaving, &Page::CanBeHidden)) {
        Log::Error("[PageManager] can't show {} because the previous page's method CanBeHidden returned false",
                   pageName);
        return false;
    }
    return true;
}

void PagesManager::Switch(const std::string& pageName) {
    const Pages leaving = pageName == currentPage ? Pages() : GetCurrentPage();
    const Pages coming = GetPagesByName(pageName);
    if (!MaySwitch(pageName, leaving, coming)) return;

    isTransitioning = true;
    for (const Ref<Page>& page : leaving) Guard(currentPage, [&] { page->Hide(); });
    for (const Ref<Page>& page : coming) Guard(pageName, [&] { page->Show(); });
    isTransitioning = false;

    // Going from A to B stores A. Going back to A leaves it at A, so within one scene a second
    // step back finds A already current and does nothing.
    if (previousPage != pageName) previousPage = currentPage;
    // When no page of this scene was left, the scene name stays, and going back loads that scene.
    if (!leaving.empty()) previousSceneName.clear();
    currentPage = pageName;
    GameEventsManager::Instance()->OnScreenPageChanged(*coming.back());
}

PagesManager::Pages PagesManager::GetPagesByName(const std::string& pageName) const {
    Pages named;
    for (const Container& container : Containers) {
        const auto found = std::ranges::find_if(
            container.pages, [&](const Ref<Page>& page) { return page && page->Name() == pageName; });
        if (found != container.pages.end()) named.push_back(*found);
    }
    return named;
}

Ref<Page> PagesManager::GetCurrent() const {
    const Pages pages = GetCurrentPage();
    return pages.empty() ? nullptr : pages.back();
}

}  // namespace vandoria
