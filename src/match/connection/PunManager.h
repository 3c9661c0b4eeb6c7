#pragma once

#include <memory>
#include <optional>

#include "backend/cards/SoccerInformations.h"
#include "match/bots/BotData.h"
#include "match/connection/MapInfo.h"
#include "match/connection/RelayServerSettings.h"
#include "platform/online/relay/client/RelayClient.h"
#include "shell/core/VMSingleton.h"
#include "simulation/records/RuntimeConfig.h"

namespace vandoria {

struct Scene;

/// Takes a match from the request to the kick-off, and the player back to the menu afterwards: the connection to the
/// relay, the room, the opponent or a bot in his place, the stadium, and the rematch. Pages start matches through
/// MatchStarters.h. Each group below has a source file of its own.
class PunManager : public VMSingleton<PunManager> {
public:
    static constexpr PrefabAttribute kPrefab{"Managers/PunManager"};

    // ---- Connection

    /// Connects anew, unless an attempt is under way. What happens next is up to the listeners of `onConnecteToMaster`.
    void OnConnectClicked(int numplayer, bool isRandom, bool isTutorial, const std::string& preferredStadium);
    /// Makes `JoinOrCreatePrivateRoom` follow the next connection, once however often this is called.
    void JoinRoomOnceConnected(std::string roomName = {});
    /// Gives up the room or the attempt, connected or not, and sends the player on: to the rematch or to the menu.
    void Disconnect();

    std::string LastUsername();
    void SetLastUsername(const std::string& name);

    /// That of the present or the last match; null before the first.
    std::unique_ptr<online::RelayClient> Client;
    RelayServerSettings serverSettings;
    /// Its listeners are dropped when an attempt fails.
    Event<> onConnecteToMaster;

    // ---- Rooms

    /// The name is for a room that has to be created.
    void JoinOrCreatePrivateRoom(const std::string& roomName = {});

    /// Only one human plays.
    bool IsLocalMatch() const { return isLocalMatch; }
    bool IsTutorial() const { return isTutorial; }

    bool israndommatch = false;
    /// The friend for whom a place is reserved.
    std::string expectedOther;
    /// Stadiums that are never drawn.
    std::vector<std::string> excludeList;
    std::string currentBattleID;
    Event<> onJoinOrCreateRoomSuccess;
    /// The waiting or countdown text.
    Event<const std::string&> updateLobby;

    // ---- Players

    /// The local side's, or else the opponent's, who is the bot when the player is alone. Empty when it is not known.
    SoccerInformations GetSoccerInformation(sim::PlayerType playerType, bool isLocal) const;
    /// Makes that catalogue team the opponent's and calls back, and calls back again once its flag has arrived. With
    /// no id it is the team that the opponent has published.
    void RetrieveTeamInfo(std::string itemID, Callback<> onSet = {});

    std::string remoteNicknameID;
    std::string remoteplayfabID;
    /// A player's backend id, his nickname, his team's item id, and whether he is the local one.
    Event<const std::string&, const std::string&, const std::string&, bool> updatePlayer;

    // ---- Bots

    /// The last that was made, also in later matches.
    std::optional<BotData> CurrentBotData;
    Event<const BotData&> OnBotMatchStart;

    // ---- The start and the battle log

    /// Tells the room to load the stadium.
    void OnStartClicked();
    /// Only the room's master reports, and never the tutorial.
    void SendEndMatchStatistics(int localScore, int remoteScore);

    sim::RuntimeConfig config;

    // ---- Rematch

    void SetForRematch(bool rematch);
    /// The master names the room without asking for the rematch.
    void OpenRematch();
    void ClearRematchValue();

    bool localrematch = false;
    bool remoteRematch = false;
    /// Whether the other player wants one; false also when he has left.
    Event<bool> rematchSet;

private:
    void OnAwake() override;
    void Update() override;
    bool Connect();
    void Listen(online::RelayClient& client);
    void OnConnectedToMaster();
    void JoinRequestedRoom();
    void OnEntryFailed(const char* analyticsEvent, const char* message);
    bool InRoom() const { return Client && Client->InRoom(); }
    int PlayersInRoom() const { return InRoom() ? Client->CurrentRoom()->PlayerCount() : 0; }
    static const std::string& ActiveScene();
    static bool InStadium();

    online::RoomOptions OptionsForRoom(const std::string& roomName) const;
    void OnCreatedRoom();
    void OnJoinedRoom();
    void StartVideoChat() const;
    void PublishStadium();
    MapInfo DrawStadium() const;
    Task LeaveUnlessStarted();
    void HostAfresh();
    void CreateOwnRoom();
    void OnRoomPropertiesUpdate(const online::Properties& changed);
    void OnPlayerEnteredRoom(const online::RoomPlayer& newPlayer);

    online::Properties ComposeRosterForGame() const;
    bool PublishedAsStreaming() const;
    void Announce(const online::RoomPlayer& player);
    void OnPlayerPropertiesUpdate(const online::RoomPlayer& player, const online::Properties& changed);

    void StartBotTimeOut();
    void StopBotTimeOut();
    Task BotTimeOut(float seconds);
    Task RandomizeBotOpponent();
    void StartBotMatch();

    void RestartCountdown();
    Task StartMatchCo();
    void StartBattleLog();
    void OnEvent(const online::RoomEvent& event);
    void OnSceneChanged(const Scene& oldScene, const Scene& newScene);
    void StartQuantumGame(lockstep::AssetId mapGuid);

    void OnDisconnected(online::DisconnectCause cause);
    void OnPlayerLeftRoom(const online::RoomPlayer& player);
    void OnOpponentLeft();
    void OnAppPauseStateChanged(bool isInPause);
    void CheckUnpause();
    void StartRejoining();
    Task Rejoin();
    void LeaveRoomBehind();
    void ShowMenu();

    bool BothWantRematch() const { return localrematch && remoteRematch; }
    void NameRematchRoom(online::Properties& changes);
    void OnRematchRoomAnnounced(const std::string& name);
    void OnRematchReinit();
    void OnRematchReInitClient();
    Task WaitForRoomCreation();
    Task GiveUpRematchIn(double seconds);

    /// False from a request to connect until that attempt, or its room, has ended.
    bool canConnect = true;
    bool isLocalMatch = false;
    bool isTutorial = false;
    bool skipBot = false;
    bool opponentIsStreaming = false;
    /// Two players were told to start, and their match has not begun yet.
    bool awaitingOpponent = false;
    /// The room was left because its master never started; the player hosts one of his own next.
    bool hostsNext = false;
    std::string PrefStadium;
    std::string requestedRoom;
    std::string leveltoload;
    std::string Username;
    std::vector<MapInfo> mapInfo;
    /// The opponent's team, whose flag may still be on the way.
    TeamPtr comingOpponent;

    std::string rematchRoom;
    std::vector<std::string> rematchPlayers;
    /// When the game lost focus; not above 0 while it has it.
    double unfocustime = -1;

    TaskHandle matchstartCO;
    /// A joiner's patience with the room's master.
    TaskHandle masterDeadline;
    TaskHandle BotMatchCO;
    TaskHandle attemptRematch;
    TaskHandle rejoining;
};

}  // namespace vandoria
