#pragma once

#include "backend/cards/TeamRoster.h"
#include "backend/player/PlayerRecords.h"
#include "platform/engine/scene/Template.h"
#include "progression/trophyroad/TrophyRoad.h"
#include "shell/core/VMSingleton.h"
#include "shell/state/GameConfig.h"

namespace vandoria {

class SoraManagerV2;

class PlayFabAuthManager;

/// One language's texts by field id.
struct Localization {
    std::map<std::string, std::string> fields;
};

/// What outlives scenes and sessions: the remote configuration, the teams and the player's choice among them.
class GlobalGameManager : public VMSingleton<GlobalGameManager> {
public:
    static constexpr PrefabAttribute kPrefab{"Managers/GlobalGameManager"};

    // ---- Remote configuration

    /// Applies the title data and decides `goodToGo`. A value that cannot be read is logged and ends it there.
    void OnPlayFabDataRetrieved(const KeyValues& titleData);
    void AssignRemoteConfig(GameConfig gconf);
    /// Starts a new backend session.
    void RequestNewPlayfab();
    /// The remote road, with the prizes that the player has claimed marked as unlocked.
    const TrophyRoad& CurrentTrophyRoad();

    GameConfig gameConfig;
    EndPoints endpoints;
    /// Entry i is the number of copies that an upgrade from level i + 1 takes.
    std::vector<int> LevelStackGap;
    /// Its cost in coins, by rarity and then by level.
    std::map<int, std::vector<int>> CoinsStackGap;
    TrophyRoad remoteTrophyRoad;
    TrophyRoad currentTrophyRoad;
    std::string SoraChatUrl;
    std::string SoraStreamUrl;
    /// The client is recent enough and the backend is not under maintenance.
    bool goodToGo = false;
    bool lastMatchWon = true;

    Template<PlayFabAuthManager> prefabpfm;
    /// The media template: the video chat and the stream run only where it is made.
    Template<SoraManagerV2> soramanagerPrefab;

    // ---- Teams. An index into the owned teams wraps around, and a negative one means the first.

    /// -1 when the team that every player starts with is not owned.
    int StartingTeam() const;
    /// While no team is owned it is the one last returned, at first null.
    const TeamPtr& selectedTeam();
    UserTeam& currentTeamInfo() { return team; }
    void SetOpponent(TeamPtr newteam) { opponentTeam = std::move(newteam); }

    void TakeFirstTeam();
    /// Steps the selection by `verse`; with `swapRoster` the team's own cards take the field. It stores nothing.
    void ChangeTeam(int verse, Callback<> onsuccess = {}, bool swapRoster = false, bool updateRoster = false);
    /// Stores the selection and the roster on the backend. A failure calls nothing.
    void UpdateTeam(Callback<> onsuccess);
    /// Selects that team on this device only.
    void UpdateTeam(int id);
    void SetCurrentUserTeamInfo(UserTeam newteam);
    /// Both restore a selection and a roster that were noted earlier, and then call `refreshTeam`.
    void SelectLastValidTeam(int latestTeam, const TeamRoster::Instances& latestRoster, Callback<> refreshTeam);
    void SelectLastValidTeam(int latestTeam, const Members& latestRoster, Callback<> refreshTeam);
    /// Stores the roster on the backend, and then the selection in the preference "TeamID".
    void StoreRoster(Callback<> onSuccess, Callback<> onError = {});

    void AddTeamToAllTeams(TeamPtr newteam);
    /// Does nothing for a team that is owned already.
    void AddTeamToSelectables(TeamPtr newteam);
    void ResetTeams() { teamOwned.clear(); }
    void SortTeamOwned();
    void SortAllTeams();

    std::vector<TeamPtr> teamOwned;
    std::vector<TeamPtr> AllTeams;
    UserTeam team;
    TeamRoster currentTeamRoster;
    TeamPtr opponentTeam;

    // ---- A side table of texts

    void InitLocal();
    std::string GetLocalizedStringByID(const std::string& id, const std::string& def) const;

    std::string currentLanguage = "IT";
    std::map<std::string, Localization> localizations;

private:
    void OnAwake() override;
    void AndroidARMCheck();
    Task ConsentDataCO();

    void ApplyGameRules(const KeyValues& titleData);
    void ApplyServices(const KeyValues& titleData);
    void CheckVersion(const KeyValues& titleData);
    void CheckMaintenance(const KeyValues& titleData);

    /// At least one team must be owned.
    int Wrap(int index) const;
    void Select(int index);
    void RememberSelection() const;

    TeamPtr currentteam;
};

}  // namespace vandoria
