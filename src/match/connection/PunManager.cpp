/*
 * Opens the connection to the relay and routes its events to the handlers of PunManager.
 * OnConnectClicked resets the state of the match, Connect makes a new client, and Listen
 * subscribes to it before anything is sent. Update then services the client each frame. Once the
 * master server answers, onConnecteToMaster runs whichever join was registered, an ordinary one or
 * a rematch. canConnect guards this path: a sent attempt makes it false, and LeaveRoomBehind makes
 * it true again.
 */
#include "match/connection/PunManager.h"

#include "analytics/CustomEvent.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/runner/MatchEvents.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/services/Preferences.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/state/GlobalGameManager.h"
#include "social/connectivity/IG_NetworkServices.h"

namespace vandoria {
namespace {

constexpr char kUsernamePreference[] = "VDR.LastUsername";

}  // namespace

void PunManager::OnAwake() {
    isPersistent = true;
    Run(AwaitForRegistration<ExtSceneManager>(
        [this](ExtSceneManager& scenes) { scenes.onActiveChanged.Add(this, &PunManager::OnSceneChanged); }));
    Run(AwaitForRegistration<GameEventsManager>(
        [this](GameEventsManager& bus) { bus.OnAppNewPauseState.Add(this, &PunManager::OnAppPauseStateChanged); }));
    MatchEvents::Subscribe<sim::EventStartMatch>(this, [this](const auto&) { awaitingOpponent = false; });
}

void PunManager::Update() {
    CheckUnpause();
    // CheckUnpause can end in LeaveRoomBehind, which may drop the client, so the pointer is tested
    // after that call and not before.
    if (Client) Client->Service();
}

const std::string& PunManager::ActiveScene() {
    return Service<Scenes>().Active().name;
}

bool PunManager::InStadium() {
    return ExtSceneManager::IsStadium(ActiveScene());
}

std::string PunManager::LastUsername() {
    // The Guid stands in when no name is stored, and is kept in Username so that later calls
    // return the same one.
    if (Username.empty()) Username = Service<Preferences>().GetString(kUsernamePreference, Service<Random>().Guid());
    return Username;
}

void PunManager::SetLastUsername(const std::string& name) {
    Username = name;
    Service<Preferences>().SetString(kUsernamePreference, name);
}

void PunManager::OnConnectClicked(int numplayer, bool isRandom, bool tutorial, const std::string& preferredStadium) {
    if (isRandom || tutorial) expectedOther.clear();
    currentBattleID = remoteNicknameID = remoteplayfabID = "";
    PrefStadium = preferredStadium;
    isTutorial = tutorial;
    // The wait for a bot belongs to random matches outside the tutorial: PlayQuickMatch passes
    // isRandom true and leaves this false, while PlayOpenMatch passes false and sets it.
    skipBot = tutorial || !isRandom;
    if (!canConnect) {
        SendCustomEvent("ALREADY_ATTEMPINT_CONNECTION");
        return Log::Info("[Pun Manager]Already attempting connection!");
    }

    israndommatch = isRandom;
    // One player, as on the hero path, makes the match local from the start; with two it stays
    // open to another human until BotTimeOut turns it local.
    isLocalMatch = numplayer < 2;
    opponentIsStreaming = awaitingOpponent = false;
    comingOpponent.reset();
    const Ref<GlobalGameManager> global = GlobalGameManager::Instance();
    if (isLocalMatch && !global->teamOwned.empty()) global->SetOpponent(global->teamOwned.front());

    canConnect = !Connect();
    SendCustomEvent(canConnect ? "ERROR_FAILED_CONNECT_PUN" : "CONNECTED_TO_PUN");
    if (!canConnect) return;
    // In the next frame, as for any other failure, since the caller may be about to show the waiting page.
    Engine::Current().Post({this, [this] { OnDisconnected(online::DisconnectCause::Unreachable); }});
}

bool PunManager::Connect() {
    Log::Info("Using user name '{}'", Username);
    online::RelaySettings settings{.appVersion = serverSettings.ChooseAppVersion(),
                                   .fixedRegion = serverSettings.ChooseRegion()};
    if (const auto session = PlayFabAuthManager::IfExists(); session && session->Current && session->customAuth) {
        const online::RelayToken& relay = session->customAuth->relay;
        settings.relay = {relay.host, relay.port};
        settings.token = relay.token;
        settings.userId = session->customAuth->userId;
        settings.nickname = session->Current->displayName;
    }

    // The assignment destroys the client of the last match, so each new one needs its own call of
    // Listen.
    Client = std::make_unique<online::RelayClient>();
    Listen(*Client);
    // With port 0 nothing is sent. The failure then reaches OnDisconnected, which asks for a new
    // token if the player is logged in.
    if (settings.relay.port != 0 && Client->Connect(settings)) return true;
    Log::Error("Failed to connect with app settings: '{} {}'", settings.relay.ToString(), settings.appVersion);
    return false;
}

void PunManager::Listen(online::RelayClient& client) {
    client.onConnected.Add(this, [] {
        SendCustomEvent("CONNECTED_TO_PUN");
        Log::Info("Connected!");
    });
    client.onRegionListReceived.Add(this, [this](const auto&) {
        Log::Info("region list recieved!");
        if (const auto network = IG_NetworkServices::IfExists()) network->StartPingRegion(Client.get());
    });
    client.onConnectedToMaster.Add(this, &PunManager::OnConnectedToMaster);
    client.onDisconnected.Add(this, &PunManager::OnDisconnected);

    client.onCreatedRoom.Add(this, &PunManager::OnCreatedRoom);
    client.onJoinedRoom.Add(this, &PunManager::OnJoinedRoom);
    client.onCreateRoomFailed.Add(
        this, [this](auto) { OnEntryFailed("ROOM_CREATION_FAILED", "room creation attempt failed!"); });
    client.onJoinRoomFailed.Add(this, [this](auto) { OnEntryFailed("JOIN_ROOM_FAILED", "Join room failed!"); });
    client.onJoinRandomFailed.Add(this,
                                  [this](auto) { OnEntryFailed("JOIN_RANDOM_ROOM_FAILED", "Join random failed!"); });
    client.onLeftRoom.Add(this, [] {
        Log::Info("On Left Room!");
        if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists()) media->StopChat();
    });

    client.onPlayerEnteredRoom.Add(this, &PunManager::OnPlayerEnteredRoom);
    client.onPlayerLeftRoom.Add(this, &PunManager::OnPlayerLeftRoom);
    client.onMasterClientSwitched.Add(
        this, [](const online::RoomPlayer& master) { Log::Info("[battlelog]Master player is {}", master.nickname); });
    client.onRoomPropertiesUpdate.Add(this, &PunManager::OnRoomPropertiesUpdate);
    client.onPlayerPropertiesUpdate.Add(this, &PunManager::OnPlayerPropertiesUpdate);
    client.onEvent.Add(this, &PunManager::OnEvent);
}

void PunManager::OnConnectedToMaster() {
    SendCustomEvent("CONNECTED_TO_MASTER");
    Log::Info("Connected to master!");
    Log::Info("Connected to master server in region '{}'", Client->Region());
    Log::Info("UserId: {}", Client->UserId());
    // The join and rematch listeners take themselves off as they run, so each registration serves
    // a single connection.
    onConnecteToMaster();
}

void PunManager::JoinRoomOnceConnected(std::string roomName) {
    // The connection is about to be refused, and the attempt that is under way keeps its own room.
    if (!canConnect) return;
    requestedRoom = std::move(roomName);
    // A second call before the connection replaces the name but adds no second join.
    onConnecteToMaster.AddUnique(this, &PunManager::JoinRequestedRoom);
}

void PunManager::JoinRequestedRoom() {
    // Left in place, it would run again on a later connection and compete with the join of a
    // rematch.
    onConnecteToMaster.Remove(this, &PunManager::JoinRequestedRoom);
    JoinOrCreatePrivateRoom(requestedRoom);
}

// The join of a rematch is tried again by its own task.
void PunManager::OnEntryFailed(const char* analyticsEvent, const char* message) {
    SendCustomEvent(analyticsEvent);
    Log::Error("{}", message);
    // A joiner still holds the room's name here and goes on trying. The master has moved it into
    // CreateRoom, so a failed creation passes this test and ends the attempt.
    if (attemptRematch.IsRunning() && !rematchRoom.empty()) return;
    // Has to come before Disconnect: OnDisconnected takes an agreed rematch with a named room as a
    // reason to connect again.
    ClearRematchValue();
    Disconnect();
}

}  // namespace vandoria
