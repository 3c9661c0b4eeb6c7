/*
 * Keeps the logo up for a fixed time, then waits behind the loading canvas for login, user data,
 * teams and configuration. If they arrive in time it goes on to the menu. If not, a pop-up offers
 * a restart, which closes it, logs in anew and reloads the splash scene.
 */
#include "shell/startup/SplashPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/engine/services/Localizer.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/pages/PagesManager.h"
#include "shell/popups/PopUpManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr float kLogoSeconds = 3;
constexpr float kPatienceSeconds = 10;

bool IsReady() {
    const Ref<GlobalGameManager> global = GlobalGameManager::Instance();
    // The order matters: the user data is read from the session only once the login test has
    // passed.
    return PlayFabAuthManager::IsLoggedIn() && PlayFabAuthManager::Instance()->UserData && !global->teamOwned.empty() &&
           global->goodToGo;
}

void ClosePopUpOnScreen() {
    if (const Ref<DefaultPopUp> popUp = PopUpManager::Instance()->CurrentPopUp) popUp->CloseThisPopUp();
}

}  // namespace

void SplashPage::OnEnable() {
    Run(Fetch());
}

Task SplashPage::Fetch() {
    co_await Seconds(kLogoSeconds);
    co_await Until(&ExtSceneManager::Exist);
    ExtSceneManager::Instance()->ManageLoadingCanvas(true);

    // The patience is counted from here, after the logo and the wait for the scene manager, so the
    // failure shows no sooner than 13 seconds after enabling.
    const double deadline = Time::Now() + kPatienceSeconds;
    co_await Until([deadline] { return IsReady() || Time::Now() > deadline; });
    // Asks again because the wait ends at the deadline too; a session that is ready at the last
    // moment still goes on.
    if (IsReady()) co_return HandOver();

    PopUpManager::Instance()->PushNewPopUp({PopUpType::SPLASHLOGINFAIL,
                                            Term("CONNECTION LOST"),
                                            Term("Please check your internet connection and try logging in again."),
                                            {.FirstChoiceAction = {this, &SplashPage::RestartApp}}});
}

void SplashPage::HandOver() {
    ClosePopUpOnScreen();
    GameEventsManager::Instance()->OnTermsAndConditionsCompleted();
    PagesManager::Instance()->ShowPagesWithName(pageToLoad.empty() ? "StartPage" : pageToLoad, targetSceneToLoad);
    // `IsReady` required `teamOwned` to be filled, so by now a player with no match behind him has
    // a first team to take.
    if (PlayFabAuthManager::Instance()->UserData->totalMatchPlayed() <= 0)
        GlobalGameManager::Instance()->TakeFirstTeam();
}

void SplashPage::RestartApp() {
    ClosePopUpOnScreen();
    // Without a session there is no login to repeat, and only the scene is reloaded.
    if (const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists()) session->AnonymousLogin();
    Service<Scenes>().LoadAsync("SplashScene");
}

}  // namespace vandoria
