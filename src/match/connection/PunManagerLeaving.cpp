/*
 * Handles the end of a connection and decides where the player goes next: back into the same room,
 * on to the rematch, into a room he hosts, or to the menu. Disconnect and the relay's own event
 * meet in OnDisconnected, which prefers a rejoin while a match is running and otherwise clears up
 * through LeaveRoomBehind before it chooses. CheckUnpause times a loss of focus, and the length of
 * the absence decides between a rejoin and leaving.
 */
#include "analytics/CustomEvent.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/runner/MatchRunner.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "shell/core/GameEventsManager.h"
#include "shell/pages/PagesManager.h"

namespace vandoria {
namespace {

using online::DisconnectCause;

constexpr char kMenuScene[] = "MenuEnterMatch";
constexpr double kLongestAbsence = 10;
constexpr double kSecondsBetweenRejoins = 1;

}  // namespace

void PunManager::Disconnect() {
    rejoining.Stop();
    // A connected client reports the end through its event. Without a connection there is none to
    // wait for, so the handler is called directly and the clearing up still takes place.
    if (Client && Client->IsConnected()) {
        Client->Disconnect(DisconnectCause::DisconnectByClientLogic);
    } else {
        OnDisconnected(DisconnectCause::DisconnectByClientLogic);
    }
}

void PunManager::OnDisconnected(DisconnectCause cause) {
    SendCustomEvent("DISCONNECTED_FROM_PUN");
    Log::Info("Disconnected! {}", online::NameOf(cause));
    // Any other cause may yet be mended by a rejoin, and the chat goes on meanwhile.
    const bool leftForGood =
        cause == DisconnectCause::DisconnectByServerLogic || cause == DisconnectCause::DisconnectByClientLogic;
    if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists(); media && leftForGood) media->StopChat();
    const bool onPurpose =
        cause == DisconnectCause::DisconnectByClientLogic || cause == DisconnectCause::DisconnectByServerLogic;
    const bool hostAfresh = std::exchange(hostsNext, false);
    // Must precede LeaveRoomBehind, which shuts the match down and drops a client that could still
    // rejoin.
    if (!onPurpose && MatchRunner::Default() && Client->CanRejoin()) return StartRejoining();

    LeaveRoomBehind();
    if (onPurpose) Log::Info("Disconnected cause is valid");
    // The rematch listener stays on onConnecteToMaster in this branch. If the clearing further
    // down came first, the new connection would have no room to go to.
    if (onPurpose && BothWantRematch() && !rematchRoom.empty()) {
        Log::Info("rematch");
        return OnConnectClicked(2, israndommatch, false, "");
    }
    if (onPurpose && hostAfresh) return HostAfresh();
    // The relay may have moved, or the token grown old.
    if (!onPurpose && PlayFabAuthManager::IsLoggedIn()) PlayFabAuthManager::Instance()->RequestPhotonToken();
    ClearRematchValue();
    // A join whose connection failed before the master server answered is still registered, and
    // would otherwise run on the next connection.
    onConnecteToMaster.Clear();
    ShowMenu();
}

void PunManager::LeaveRoomBehind() {
    StopBotTimeOut();
    for (TaskHandle* task : {&matchstartCO, &masterDeadline, &attemptRematch, &rejoining}) task->Stop();
    MatchRunner::ShutdownAll();
    canConnect = true;
    awaitingOpponent = false;
    // If it were kept, CheckUnpause could find it able to rejoin and pull the player out of the
    // menu into the room he has left.
    if (Client && Client->CanRejoin()) Client.reset();
}

void PunManager::ShowMenu() {
    PagesManager& pages = *PagesManager::Instance();
    // Level 1 and above leads to the dashboard; level 0, or no session at all, leads to the start
    // page.
    const bool graduated = PlayFabAuthManager::Exist() && PlayFabAuthManager::Instance()->level >= 1;
    if (isTutorial) {
        Log::Info("tutorial end");
        pages.ShowPagesWithName("StartPage", kMenuScene);
    } else if (ActiveScene() == kMenuScene) {
        Log::Info("exit from wait page");
        pages.ShowPagesWithName(graduated ? "DashboardPage" : "StartPage");
    } else {
        Log::Info("match end");
        if (!graduated) GameEventsManager::Instance()->OnTrainingBattlePage();
        pages.ShowPagesWithName(graduated ? "DashboardPage" : "StartPage", kMenuScene);
    }
}

void PunManager::StartRejoining() {
    if (!rejoining.IsRunning()) rejoining = Run(Rejoin());
}

Task PunManager::Rejoin() {
    const double deadline = Time::Now() + serverSettings.playerTtlSeconds;
    while (Time::Now() < deadline && Client->ReconnectAndRejoin()) {
        // Ends on either outcome, in the room or cut off again. A failed try is followed by a
        // pause of 1 second until the deadline passes.
        co_await Until([this] { return InRoom() || !Client->IsConnected(); });
        if (InRoom()) co_return;
        co_await Seconds(kSecondsBetweenRejoins);
    }
    ClearRematchValue();
    Disconnect();
}

// Whatever goes wrong here stays here: the relay client is in the middle of its servicing.
void PunManager::OnPlayerLeftRoom(const online::RoomPlayer& player) {
    try {
        if (Client && Client->IsLocal(player)) return;
        OnOpponentLeft();
    } catch (const std::exception& error) {
        Log::Error("Something went wrong on player left room {}", error.what());
    }
}

void PunManager::OnOpponentLeft() {
    if (awaitingOpponent) return Disconnect();
    if (InStadium()) {
        // In a stadium no bot is called in. Once both want the rematch, the other player's leaving
        // is part of the way there and does not withdraw it.
        if (!BothWantRematch()) rematchSet(false);
        return;
    }
    matchstartCO.Stop();
    StartBotTimeOut();
}

void PunManager::OnAppPauseStateChanged(bool isInPause) {
    if (isInPause || !InStadium()) {
        Log::Info("[pause]application paused at time {}", Time::Now());
    } else {
        Log::Info("[pause]application unpaused at time {}", Time::Now());
    }
    if (!InStadium()) unfocustime = -1;
    CheckUnpause();
}

void PunManager::CheckUnpause() {
    if (!Client) return;
    if (!Engine::Current().HasFocus()) {
        // The first frame without focus sets the time and later ones keep it, so the absence
        // counts from its beginning.
        if (unfocustime > 0) return;
        unfocustime = Time::Now();
        return Log::Info("application set unfocustime {}", unfocustime);
    }
    if (unfocustime <= 0) return;

    // The exchange makes each absence count once. Focus lost at 100 and regained at 107 gives 7,
    // within the limit of 10, so a rejoin is tried; regained at 115 it gives 15, and the match is
    // left.
    const double absence = Time::Now() - std::exchange(unfocustime, -1);
    if (!Client->CanRejoin()) {
        Log::Info("[pause]client not disconnected");
    } else if (absence <= kLongestAbsence) {
        Log::Info("[pause]should reconnect if disconnected");
        StartRejoining();
    } else if (Log::Info("[pause]should disconnect");
               !ContainsIgnoringCase(ActiveScene(), "tutorial") && !ContainsIgnoringCase(ActiveScene(), "splash")) {
        Log::Info("[pause]disconnect immediate");
        ClearRematchValue();
        Disconnect();
    }
    Log::Info("[pause]unpause");
}

}  // namespace vandoria
