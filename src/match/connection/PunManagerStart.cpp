/*
 * Takes a room from waiting to a running match. The countdown ends in a StartGame event, whose
 * handler loads the stadium named by leveltoload; once that scene is active, the map is read from
 * the room's properties and the simulation starts. A missing stadium or map ends in a
 * disconnection instead. The battle log is opened before the event goes out, and its id, kept in
 * currentBattleID, goes into the closing report.
 */
#include <algorithm>

#include "analytics/CustomEvent.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "match/runner/MatchRunner.h"
#include "match/runner/MatchSetup.h"
#include "platform/base/Log.h"
#include "platform/engine/services/Localizer.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GlobalGameManager.h"
#include "simulation/map/Assets.h"

namespace vandoria {
namespace {

// Each text stands for a second, so with the one before the numbers and the one after them, 3
// gives the five seconds that kLongestWaitForMaster counts on. Raise that constant along with this
// one, or guests may leave during the countdown.
constexpr int kCountdownFrom = 3;
constexpr int kLocalImpressions = 150;
constexpr int kOpponentImpressions = 125;

std::vector<std::string> CountdownTexts() {
    std::vector<std::string> texts{Term("Match starting")};
    for (int k = kCountdownFrom; k > 0; --k) texts.push_back(fmt::format("{} {:02}", Term("Match starts in"), k));
    texts.push_back(Term("Entering Arena"));
    return texts;
}

}  // namespace

// Two countdowns at once would both write the lobby text and both start the match, so a running
// one is stopped first.
void PunManager::RestartCountdown() {
    matchstartCO.Stop();
    matchstartCO = Run(StartMatchCo());
}

Task PunManager::StartMatchCo() {
    SendCustomEvent("START_MATCH_COROUTINE");
    StopBotTimeOut();
    if ((isLocalMatch && PlayersInRoom() < 2) || BothWantRematch()) {
        Log::Info("Match init CO started immediate");
        co_return OnStartClicked();
    }

    for (const std::string& text : CountdownTexts()) {
        // The room can be lost during any of the waits, so this is asked before each write.
        if (!InRoom()) co_return Disconnect();
        Client->SetRoomProperties({{RoomKeys::kLobbyText, text}});
        co_await Seconds(1);
    }
    Log::Info("Match init CO started after countdown");
    // The other player may have left during the countdown. The wait for one then begins anew,
    // since it was stopped at the top.
    PlayersInRoom() < 2 ? StartBotTimeOut() : OnStartClicked();
}

void PunManager::OnStartClicked() {
    ClearRematchValue();
    // In a room only the master opens the log, so that a match of two is not logged twice. Outside
    // a room there is no master to ask, and the log is opened all the same.
    if (!isTutorial && (!InRoom() || Client->IsMasterClient())) StartBattleLog();
    if (Client && !Client->RaiseEvent(static_cast<uint8_t>(PhotonEventCode::StartGame))) {
        Log::Error("Failed to send start game event");
    }
}

void PunManager::StartBattleLog() {
    // Writing the id to the room hands it to the other client, which takes it up in
    // OnRoomPropertiesUpdate and so can close the log if it has become master by the end.
    const TextCallback publish(this, [this](const std::string& battleId) {
        currentBattleID = battleId;
        if (InRoom()) Client->SetRoomProperties({{RoomKeys::kBattle, battleId}});
    });
    const bool againstHuman = PlayersInRoom() >= 2;
    PlayFabAuthManager::Instance()->SendBattleLogStart(PublishedAsStreaming(), !israndommatch, leveltoload, publish,
                                                       againstHuman ? remoteplayfabID : "",
                                                       againstHuman && opponentIsStreaming);
}

void PunManager::SendEndMatchStatistics(int localScore, int remoteScore) {
    if (isTutorial || !InRoom() || !Client->IsMasterClient()) return;
    Log::Info("[battlelog] player in room {}", PlayersInRoom());
    // Counted at the end, not at the start: with one player in the room by now, the report names
    // no opponent and gives no impressions for him.
    const bool againstHuman = PlayersInRoom() >= 2;
    Log::Info("{}", againstHuman ? "[battlelog] multiplayer match end message"
                                 : "[battlelog] single player match end message");
    PlayFabAuthManager::Instance()->SendBattleLogFinish(
        currentBattleID, localScore, remoteScore, PublishedAsStreaming(), !israndommatch, leveltoload,
        kLocalImpressions, againstHuman ? remoteplayfabID : "", againstHuman && opponentIsStreaming,
        againstHuman ? std::optional(kOpponentImpressions) : std::nullopt);
}

void PunManager::OnEvent(const online::RoomEvent& event) {
    if (event.code != static_cast<uint8_t>(PhotonEventCode::StartGame)) return;
    if (event.sender != Client->CurrentRoom()->masterNumber) return;

    matchstartCO.Stop();
    // Left running, LeaveUnlessStarted would disconnect a guest eight seconds after he joined, in
    // the middle of the match.
    masterDeadline.Stop();
    ClearRematchValue();
    const Ref<ExtSceneManager> scenes = ExtSceneManager::Instance();
    // The level came from the room's properties, so it is loaded only if it is among this game's
    // own stadiums.
    if (std::ranges::count(scenes->stadiumScenes, leveltoload) == 0) {
        Log::Error("The room names no stadium of this game");
        return Disconnect();
    }
    awaitingOpponent = PlayersInRoom() >= 2;
    scenes->LoadSceneAsync(leveltoload, 0, LoadMode::Single, true);
}

void PunManager::OnSceneChanged(const Scene&, const Scene& newScene) {
    const bool isStadium = ExtSceneManager::IsStadium(newScene.name);
    if (const auto sound = SoundManager::IfExists()) sound->StartBgm(isStadium ? sound->ingameBGM : sound->menuBgm);
    if (!isStadium) return;

    StopBotTimeOut();
    const online::Room* const room = InRoom() ? Client->CurrentRoom() : nullptr;
    const std::optional<int64_t> map = room ? room->properties.Get<int64_t>(RoomKeys::kMap) : std::nullopt;
    // Without a room there is no map either, so past this line the room is not null.
    if (!map || !sim::Maps().Find(*map)) return Disconnect();

    if (Client->IsMasterClient()) {
        Client->SetRoomProperties({{RoomKeys::kStarted, true}});
        if (room->properties.Get<bool>(RoomKeys::kHideRoom).value_or(false)) Client->SetRoomOpen(false);
    }
    StartQuantumGame(*map);
}

void PunManager::StartQuantumGame(lockstep::AssetId mapGuid) {
    SendCustomEvent("STARTING_QUANTUM_GAME");
    const GameConfig& settings = GlobalGameManager::Instance()->gameConfig;
    const float factor = BotFactor(settings, PlayFabAuthManager::Instance()->Botmatcheswon());
    const auto botStats = [&](sim::PlayerType role) {
        return StatsOf(GetSoccerInformation(role, false).stats, factor);
    };

    config = ConfigFrom(settings);
    // ConfigFrom replaces the whole config, so what belongs to this match is set after it.
    config.Map = mapGuid;
    config.isLocal = isLocalMatch;
    config.isTutorial = isTutorial;
    config.BotGoalKeeper = botStats(sim::PlayerType::GoalKeeper);
    config.BotDefender = botStats(sim::PlayerType::Defender);
    config.BotSupport = botStats(sim::PlayerType::Support);
    config.BotSniper = botStats(sim::PlayerType::Sniper);

    Log::Info("Starting QuantumRunner with map guid '{0}'", mapGuid);
    SendCustomEvent("STARTING_QUANTUM_RUNNER");
    if (PlayersInRoom() >= 2) return MatchRunner::StartMultiplayer(config, *Client, {this, &PunManager::Disconnect});
    // Alone in a match for two, the other side would have no stats.
    isLocalMatch ? MatchRunner::StartLocal(config) : Disconnect();
}

}  // namespace vandoria
