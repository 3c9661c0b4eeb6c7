#include "shell/pages/Page.h"

#include "platform/base/Log.h"
#include "shell/hints/FTUEManager.h"
#include "shell/pages/PagesManager.h"
#include "shell/sound/SoundManager.h"

namespace vandoria {

void Page::Show() {
    Log::Info("show page {}", Name());
    Object().SetActive(true);
    if (eventToPlayOnShow.empty()) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayInstance(eventToPlayOnShow, Object());
}

void Page::Hide() {
    Object().SetActive(false);
}

void Page::HideFTUE() {
    if (const Ref<FTUEManager> hints = FTUEManager::IfExists()) hints->HideFTUE();
}

void Page::Log(const std::string& message) const {
    Log::Info("[{}] {}", Name(), message);
}

void Page::LogError(const std::string& message) const {
    Log::Error("[{}] {}", Name(), message);
}

void Page::LogWarning(const std::string& message) const {
    Log::Warning("[{}] {}", Name(), message);
}

void Page::ShowPage(const std::string& inName) {
    PagesManager::Instance()->ShowPagesWithName(inName, std::exchange(sceneToLoad, {}));
}

void Page::ShowPreviousPage() {
    PagesManager::Instance()->ShowPreviousPage();
}

void Page::OnMessage(std::string_view message) {
    if (message == "Show") Show();
    if (message == "Hide") Hide();
    if (message == "HideFTUE") HideFTUE();
    if (message == "ShowPreviousPage") ShowPreviousPage();
}

void PageChild::SendMessageToParentPage(std::string_view message) {
    if (const Page* page = Object().GetInParents<Page>()) page->Object().SendMessage(message);
}

}  // namespace vandoria
