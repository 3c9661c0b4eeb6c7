/*
 * Turns each way into a match into arguments for PunManager: the number of players, random or not,
 * tutorial or not, and the stadium. JoinRoomOnceConnected comes before OnConnectClicked
 * throughout, since it does nothing once a sent attempt has made canConnect false. The team is
 * stored without waiting for the answer, which goes no further than the log.
 */
#include "match/connection/MatchStarters.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/runner/CustomCallbacks.h"
#include "platform/base/Log.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria::MatchStarters {
namespace {

/// The tutorial's store tells only of a failure.
void StoreTeam(bool tellSuccess = true) {
    const ErrorCallback report(Lifetime::Forever(), [](const BackendError& error) {
        Log::Info("[Team] submitted with error {}", error.message);
    });
    const Callback<> stored(Lifetime::Forever(), [tellSuccess] {
        if (tellSuccess) Log::Info("[Team] submitted successfully ");
    });
    PlayFabAuthManager::Instance()->UserData->SubmitUserTeam(stored, report);
}

void Start(int players, bool isRandom, const std::string& stadium) {
    PunManager& match = *PunManager::Instance();
    CustomCallbacks::Instance()->isTutorial = false;
    // A rematch left over from the last match would otherwise keep its listener and act on the
    // next connection beside the ordinary join.
    match.ClearRematchValue();
    match.expectedOther.clear();
    StoreTeam();
    match.JoinRoomOnceConnected();
    match.OnConnectClicked(players, isRandom, false, stadium);
}

}  // namespace

void PlayTutorial() {
    PunManager::Instance()->ClearRematchValue();
    StoreTeam(false);
    EnterTutorial();
    PopUpManager::Instance()->ReleaseCurrentPopUp();
}

void EnterTutorial() {
    CustomCallbacks::Instance()->isTutorial = true;
    PunManager::Instance()->JoinRoomOnceConnected();
    PunManager::Instance()->OnConnectClicked(1, true, true, kTutorialStadium);
}

void PlayHeroPathRound(const std::string& stadium) {
    Start(1, true, stadium);
}

void PlayQuickMatch() {
    Start(2, true, "");
}

void PlayOpenMatch() {
    Start(2, false, "");
}

void PlayFriend(const std::string& friendId, const std::string& roomName) {
    PunManager& match = *PunManager::Instance();
    // OnConnectClicked clears the friend for random matches and the tutorial; with false for both,
    // as below, he keeps his place.
    match.expectedOther = friendId;
    match.JoinRoomOnceConnected(roomName);
    match.OnConnectClicked(2, false, false, "");
}

}  // namespace vandoria::MatchStarters
