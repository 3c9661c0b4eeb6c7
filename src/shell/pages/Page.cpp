/*
 * Gives pages their default way to show, hide, log and ask for another page. Navigation is handed
 * to `PagesManager`, which in turn calls `Show` and `Hide`. Failures caught by `GuardStep` run
 * through `LogStepFailure` into `LogFailure`, and text messages from child objects arrive in
 * `OnMessage`.
 */
#include "shell/pages/Page.h"

#include <exception>

#include "platform/base/Guard.h"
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

void Page::LogFailure(std::string_view message, std::string_view inner, std::string_view trace) const {
    LogError(
        std::string("error: ").append(message).append(" inner:").append(inner).append(" stacktrace:").append(trace));
}

namespace {

/// The text of the failure that `error` was raised from, if any.
std::string InnerText(const std::exception& error) {
    try {
        // Throws only if `error` carries a nested exception; otherwise control falls through to
        // the empty text at the end.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return inner.what();
    } catch (...) {
        return "unknown";
    }
    return "";
}

}  // namespace

// The language keeps no stack of a thrown exception, so the trace names the page's step that failed.
void Page::LogStepFailure(std::string_view step) const {
    CountException();
    const std::string trace = Name() + "." + std::string(step);
    try {
        // Rethrows the exception being handled to learn its type. With none being handled this
        // would end the program, hence the call from a catch block only.
        throw;
    } catch (const std::exception& error) {
        LogFailure(error.what(), InnerText(error), trace);
    } catch (...) {
        LogFailure("unknown", "", trace);
    }
}

void Page::ShowPage(const std::string& inName) {
    // The exchange empties `sceneToLoad`, so the scene applies to this switch alone and the next
    // one loads nothing unless it is set again.
    PagesManager::Instance()->ShowPagesWithName(inName, std::exchange(sceneToLoad, {}));
}

void Page::ShowPreviousPage() {
    PagesManager::Instance()->ShowPreviousPage();
}

void Page::OnMessage(std::string_view message) {
    // The calls are virtual, so a page's own overrides run. Other messages are ignored.
    if (message == "Show") Show();
    if (message == "Hide") Hide();
    if (message == "HideFTUE") HideFTUE();
    if (message == "ShowPreviousPage") ShowPreviousPage();
}

void PageChild::SendMessageToParentPage(std::string_view message) {
    if (const Page* page = Object().GetInParents<Page>()) page->Object().SendMessage(message);
}

}  // namespace vandoria
