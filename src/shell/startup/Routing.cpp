#include "shell/startup/Routing.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/MatchStarters.h"
#include "shell/core/GameEventsManager.h"
#include "shell/pages/Page.h"

namespace vandoria {

bool Routing::CanRoute() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    return session && session->CurrentLoginResult && session->UserData;
}

void Routing::ShowNextPage(Page& from, const std::string& displayName) {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    const Ref<GameEventsManager> bus = GameEventsManager::Instance();

    if (displayName.empty()) {
        bus->OnAccountLinkedCompleted();
        return from.ShowPage("ProfileCreationPage");
    }
    if (session->UserData->AgeAtOnBoarding == 0) return from.ShowPage("AgeCheckPage");
    if (!session->UserData->TutorialCompleted && session->level <= 0) return MatchStarters::PlayTutorial();
    if (session->level > 0) return from.ShowPage("DashboardPage");
    if (std::exchange(session->promptRegistration, false)) return from.ShowPage("MirrowenLoginPage");
    bus->OnTrainingBattlePage();
    from.ShowPage("TrainingBattlePage");
}

}  // namespace vandoria
