/*
 * Decides where a player goes next from the state of his session. `ShowNextPage` is a ladder in
 * which the first unfinished step wins, so the order of its tests is the order of the journey. It
 * reads the user data without a check, so its callers wait for `CanRoute` first.
 */
#include "shell/startup/Routing.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/MatchStarters.h"
#include "shell/account/MirrowenLoginRegistrationPage.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"
#include "social/links/BranchManager.h"

namespace vandoria {

bool Routing::CanRoute() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    // The link has to be read as well: an invitation found later would come after the player had
    // been sent down the other branch.
    return session && session->CurrentLoginResult && session->UserData && !BranchManager::Instance()->IsReadingLink();
}

bool Routing::IsInvitedByTeam() {
    const BranchManager& link = *BranchManager::Instance();
    return link.invitedbyteam || link.simulateTeam;
}

std::string Routing::InvitingTeamTag() {
    const BranchManager& link = *BranchManager::Instance();
    // A real invitation goes before a simulated one.
    return link.invitedbyteam ? link.teamTag : link.simulateTeamTag;
}

void Routing::ShowNextPage(Page& from, const std::string& displayName) {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    const Ref<GameEventsManager> bus = GameEventsManager::Instance();

    if (displayName.empty()) {
        bus->OnAccountLinkedCompleted();
        return from.ShowPage("ProfileCreationPage");
    }
    if (session->UserData->AgeAtOnBoarding == 0)
        return from.ShowPage(IsInvitedByTeam() ? "DateOfBirthPage" : "AgeCheckPage");
    // Level 0 with the tutorial undone leads to the tutorial. At level 1 the player goes to the
    // dashboard, even if the tutorial is not marked as completed.
    if (!session->UserData->TutorialCompleted && session->level <= 0) return MatchStarters::PlayTutorial();
    if (session->level > 0) return from.ShowPage("DashboardPage");
    // Reading the flag also clears it, so the registration prompt comes up once and the next pass
    // continues below.
    if (std::exchange(session->promptRegistration, false))
        return MirrowenLoginRegistrationPage::Open(from, "ProfileCreationPage");
    if (IsInvitedByTeam() && !session->TeamAuthRequested) return from.ShowPage("ConsentToDataPage");
    bus->OnTrainingBattlePage();
    from.ShowPage("TrainingBattlePage");
}

void Routing::EnterTutorialWithTeam(Page& from) {
    ExtSceneManager::Instance()->ManageLoadingCanvas(true);
    const auto failed = [](const BackendError&) { ExtSceneManager::Instance()->ManageLoadingCanvas(false); };
    PlayFabAuthManager::Instance()->UserData->SubmitUserTeam({&from, MatchStarters::EnterTutorial}, {&from, failed});
}

}  // namespace vandoria
