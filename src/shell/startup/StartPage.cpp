/*
 * Asks for a session manager if there is none, waits until routing is possible, and then leaves
 * the choice of page to `Routing::ShowNextPage`.
 */
#include "shell/startup/StartPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "shell/startup/Routing.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {

void StartPage::Show() {
    Page::Show();
    Run(ChoosePage());
}

Task StartPage::ChoosePage() {
    if (!PlayFabAuthManager::Exist()) GlobalGameManager::Instance()->RequestNewPlayfab();
    co_await Until(Routing::CanRoute);

    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    const online::AccountInfo atLogin = session->CurrentLoginResult->payload.accountInfo.value();
    // The current account goes before the one from login, so an avatar set since then is not
    // replaced by a random one.
    if (session->Current.value_or(atLogin).avatarUrl.empty()) session->GenerateRandomAvatar();
    Routing::ShowNextPage(*this, atLogin.displayName);
}

}  // namespace vandoria
