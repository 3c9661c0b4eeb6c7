/*
 * Shows a test page with its sound and passes its requests for other pages to `TestPageManager`.
 */
#include "shell/pages/TestPage.h"

#include "platform/base/Log.h"
#include "shell/pages/TestPageManager.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {

void TestPage::Show() {
    Log::Info("{}", Name());
    Object().SetActive(true);
    if (!eventToPlayOnShow.empty()) SoundManager::Instance()->PlayInstance(eventToPlayOnShow, Object());
}

void TestPage::ShowPage(const std::string& inName) {
    // Empties `sceneToLoad`, so that only this one switch loads the scene.
    TestPageManager::Instance()->ShowPageWithName(inName, std::exchange(sceneToLoad, {}));
}

void TestPage::ShowPreviousPage() {
    TestPageManager::Instance()->ShowPreviousPage();
}

}  // namespace vandoria
