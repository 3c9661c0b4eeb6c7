/*
 * Holds no selection of its own: switching changes the global state, and `UpdateTeam` draws from
 * there, so it has to come after the change.
 */
#include "shell/profile/SelectTeamPage.h"

#include "shell/startup/Routing.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {

void SelectTeamPage::Show() {
    Page::Show();
    UpdateTeam();
}

void SelectTeamPage::SwitchTeam(int verse) {
    GlobalGameManager::Instance()->ChangeTeam(verse);
    UpdateTeam();
}

void SelectTeamPage::OnSubmitPressed() {
    Routing::EnterTutorialWithTeam(*this);
}

}  // namespace vandoria
