#include <algorithm>
#include <charconv>

#include "analytics/CustomEvent.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "match/runner/CustomCallbacks.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/engine/services/Localizer.h"
#include "platform/engine/services/Preferences.h"
#include "shell/pages/PagesManager.h"
#include "simulation/map/Assets.h"

namespace vandoria {
namespace {

/// A master starts a newcomer's match after a countdown of five seconds, and a lone master waits three for a human
/// first, so no honest room keeps a player longer. Beyond it the master is gone in all but name, or never meant to
/// start: random joins take the oldest room, and such a room would hold one seeker after another.
constexpr double kLongestWaitForMaster = 5 + 3;

/// A new room's map, until its master has drawn one.
lockstep::AssetId DefaultMap() {
    const std::string stored = Service<Preferences>().GetString("VDR.LastMapSelected", "0");
    lockstep::AssetId id = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), id);
    return sim::Maps().Find(id) ? id : sim::Maps().All().front().id;
}

}  // namespace

void PunManager::JoinOrCreatePrivateRoom(const std::string& roomName) {
    Log::Info("time:{} Room Created successfully!", Time::Now());
    if (Client && Client->JoinRandomOrCreateRoom(OptionsForRoom(roomName))) return;
    SendCustomEvent("FAILED_TO_SEND_JOIN_RANDOM");
    Log::Error("Failed to send join random operation");
    Disconnect();
}

online::RoomOptions PunManager::OptionsForRoom(const std::string& roomName) const {
    const bool amongStrangers = israndommatch || isTutorial;
    online::RoomOptions options{.name = roomName,
                                .lobby = amongStrangers ? online::Lobby::RandomMatches : online::Lobby::FriendsMatches,
                                .maxPlayers = static_cast<uint8_t>(isLocalMatch || isTutorial ? 1 : 2),
                                .playerTtlMilliseconds = serverSettings.playerTtlSeconds * 1000,
                                .properties = {{RoomKeys::kHideRoom, true}, {RoomKeys::kMap, DefaultMap()}}};
    if (isTutorial) options.expectedUsers = {Client->UserId()};
    if (!amongStrangers && !expectedOther.empty()) options.expectedUsers = {Client->UserId(), expectedOther};
    return options;
}

void PunManager::OnCreatedRoom() {
    SendCustomEvent("ROOM_CREATED");
    Log::Info("Room Created successfully!");
}

void PunManager::OnJoinedRoom() {
    if (Client->LocalPlayer()->hasRejoined) return Log::Info("Rejoined the match");

    if (!InStadium() && !isLocalMatch) {
        if (israndommatch) isLocalMatch = PlayersInRoom() < 2;
        PagesManager::Instance()->ShowPagesWithName("WaitMatchPage");
    }
    const bool isMaster = Client->IsMasterClient();
    leveltoload = TextOf(Client->CurrentRoom()->properties, RoomKeys::kLevel);
    if (isMaster) PublishStadium();

    if (!israndommatch) StartVideoChat();
    Client->SetPlayerProperties(ComposeRosterForGame());
    for (const online::RoomPlayer& player : Client->CurrentRoom()->players) Announce(player);
    Log::Info("write properties");

    if (israndommatch && isMaster && !isTutorial) StartBotTimeOut();
    if (israndommatch && !isMaster && !isTutorial && !InStadium()) masterDeadline = Run(LeaveUnlessStarted());
    if (isMaster && isTutorial && CustomCallbacks::Instance()->isTutorial) RestartCountdown();
    onJoinOrCreateRoomSuccess();
}

// The start event stops this. Whom the master's leaving has made master waits as a lone master does.
Task PunManager::LeaveUnlessStarted() {
    co_await Seconds(kLongestWaitForMaster);
    if (!InRoom() || Client->IsMasterClient()) co_return;
    Log::Info("The room's master never started it");
    hostsNext = true;
    Disconnect();
}

/// As a lone master does. A random join would take the room just left, which is the oldest.
void PunManager::HostAfresh() {
    onConnecteToMaster.AddUnique(this, &PunManager::CreateOwnRoom);
    OnConnectClicked(2, true, false, PrefStadium);
}

void PunManager::CreateOwnRoom() {
    onConnecteToMaster.Remove(this, &PunManager::CreateOwnRoom);
    if (Client->CreateRoom(OptionsForRoom({}))) return;
    Log::Error("Failed to send create room operation");
    Disconnect();
}

void PunManager::StartVideoChat() const {
    if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists()) media->StartChat(Client->CurrentRoom()->name);
}

void PunManager::PublishStadium() {
    mapInfo = MapInfo::CreateTable();
    const MapInfo stadium = DrawStadium();
    leveltoload = stadium.Scene;
    Log::Info("UpdateLevelToLoad {}", leveltoload);
    Client->SetRoomProperties(
        {{RoomKeys::kLobbyText, isTutorial ? "Waiting for Opponent..." : Term("Waiting for opponent...")},
         {RoomKeys::kMap, stadium.Guid},
         {RoomKeys::kLevel, stadium.Scene}});
}

MapInfo PunManager::DrawStadium() const {
    const auto preferred = std::ranges::find(mapInfo, PrefStadium, &MapInfo::Scene);
    if (isLocalMatch && !isTutorial && preferred != mapInfo.end()) return *preferred;

    std::vector<MapInfo> candidates = mapInfo;
    std::erase_if(candidates, [this](const MapInfo& map) {
        const bool excluded = !isTutorial && std::ranges::count(excludeList, map.Scene) > 0;
        return excluded || Contains(map.Scene, "Tutorial") != isTutorial;
    });
    // With none, the start finds no stadium and sends the players back.
    if (candidates.empty()) return {};
    return candidates[Service<Random>().Range(0, static_cast<int>(candidates.size()))];
}

void PunManager::OnRoomPropertiesUpdate(const online::Properties& changed) {
    if (const online::RoomPlayer* other = Client->OtherPlayer()) Announce(*other);
    if (changed.Contains(RoomKeys::kBattle)) currentBattleID = TextOf(changed, RoomKeys::kBattle);
    if (changed.Contains(RoomKeys::kLobbyText)) updateLobby(TextOf(changed, RoomKeys::kLobbyText));
    if (changed.Contains(RoomKeys::kLevel)) {
        leveltoload = TextOf(changed, RoomKeys::kLevel);
        Log::Info("UpdateLevelToLoad {}", leveltoload);
    }
}

void PunManager::OnPlayerEnteredRoom(const online::RoomPlayer& newPlayer) {
    SendCustomEvent("PLAYER_ENTERED_ROOM");
    Log::Info("enter room:{}", newPlayer.nickname);
    if (newPlayer.hasRejoined && InStadium()) return;

    isLocalMatch = false;
    StopBotTimeOut();
    Announce(newPlayer);
    if (!Client->IsMasterClient()) return;
    Log::Info("Match init CO");
    RestartCountdown();
}

}  // namespace vandoria
