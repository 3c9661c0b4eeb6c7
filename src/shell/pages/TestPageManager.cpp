/*
 * Keeps the active scene's test pages by name and switches between them. A request with a level
 * stores `targetPage` and loads the scene, and `SetUpScene` completes it with a second call that
 * has no level.
 */
#include "shell/pages/TestPageManager.h"

#include "shell/loading/ExtSceneManager.h"
#include "shell/pages/PagesManager.h"

namespace vandoria {

void TestPageManager::OnAwake() {
    ExtSceneManager::Instance()->onActiveChanged.Add(this, [this](const Scene&, const Scene&) { SetUpScene(); });
}

void TestPageManager::SetUpScene() {
    Pages.clear();
    if (const SceneObject* root = FindByTag(kUIRootTag)) {
        for (const Ref<TestPage>& page : root->GetAllInChildren<TestPage>(Inactive::Include)) {
            // A later page of the same name replaces an earlier one.
            Pages[page->Name()] = page;
            if (std::exchange(page->ShowOnStart, false) && targetPage.empty()) targetPage = page->Name();
            if (page->Name() != targetPage) page->Hide();
        }
    }
    if (!targetPage.empty()) ShowPageWithName(std::exchange(targetPage, {}));
}

// Both strings are copies, since `ShowPreviousPage` passes members that are overwritten on the
// way.
void TestPageManager::ShowPageWithName(std::string pageName, std::string targetLevel) {
    IsTransitioning = true;
    if (targetLevel.empty()) {
        Switch(pageName);
        IsTransitioning = false;
        return;
    }
    previousSceneName = Service<Scenes>().Active().name;
    targetPage = std::move(pageName);
    PreviousPage = CurrentPage;
    ExtSceneManager::Instance()->LoadSceneAsync(targetLevel, 0, LoadMode::Single, true);
}

void TestPageManager::Switch(const std::string& pageName) {
    const Ref<TestPage> leaving = Find(CurrentPage);
    const Ref<TestPage> coming = Find(pageName);
    // Everything is checked before the first change, so a refused switch leaves the shown page and
    // the names as they were.
    if (!coming || (leaving && !leaving->CanBeHidden()) || !coming->CanBeShown()) return;

    if (leaving) {
        previousSceneName.clear();
        leaving->Hide();
        PreviousPage = CurrentPage;
    }
    // Set before `Show`, so that a page which asks for another one from there is the one left.
    CurrentPage = pageName;
    coming->Show();
}

void TestPageManager::ShowPreviousPage() {
    if (!PreviousPage.empty()) ShowPageWithName(PreviousPage, previousSceneName);
}

Ref<TestPage> TestPageManager::Find(const std::string& pageName) const {
    const auto found = Pages.find(pageName);
    return found == Pages.end() ? nullptr : found->second;
}

}  // namespace vandoria
