/*
 * Keeps the choice among the owned teams and the roster on the field. The choice is an index in
 * `team.selectedTeam`, which `Wrap` brings into range when it is used, so each caller of `Wrap`
 * first makes sure that a team is owned. `Select` changes memory only; the preference and the
 * backend are written by the methods that call for it, and the roster changes through `Field` or
 * directly through `currentTeamRoster`.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/services/Preferences.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr char kStartingTeam[] = "Rivazarozi Vavuda";
constexpr char kTeamPreference[] = "TeamID";

void StorePreference(int index) {
    Service<Preferences>().SetInt(kTeamPreference, index);
}

void SortByTeamId(std::vector<TeamPtr>& teams) {
    std::ranges::stable_sort(teams, {}, &TeamInfo::teamID);
}

void Enlist(std::vector<TeamPtr>& teams, TeamPtr team) {
    teams.push_back(team);
    team->InitTeam({team.get(), [] { Log::Info("team init"); }});
}

/// The player's own card of a catalogue item, or null.
CardPtr OwnedCardOf(const std::optional<CatalogItem>& item) {
    if (!item) return nullptr;
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    // An item whose class contains "nft" skips the plain inventory; the others try it first and
    // fall back to the NFT cards.
    const CardPtr footballer =
        ContainsIgnoringCase(item->ItemClass, "nft") ? nullptr : FindCard(session.InventoryCards(), item->ItemId);
    return footballer ? footballer : FindCard(session.NFTInventoryCards(), item->ItemId);
}

// Position i in `members` stays position i on the field. A member without an owned card leaves a
// null there, and those past `kSize` are dropped.
void Field(TeamRoster& roster, const Members& members) {
    Cards cards(std::min(members.size(), TeamRoster::kSize));
    for (size_t position = 0; position < cards.size(); ++position) cards[position] = OwnedCardOf(members[position]);
    roster.UpdateTeam(cards, false);
}

}  // namespace

int GlobalGameManager::StartingTeam() const {
    const auto found = std::ranges::find(teamOwned, kStartingTeam, &TeamInfo::name);
    return found == teamOwned.end() ? -1 : static_cast<int>(found - teamOwned.begin());
}

int GlobalGameManager::Wrap(int index) const {
    // With 3 teams, 4 gives 1 and -1 gives 0. An empty list would mean a division by zero.
    return std::max(index, 0) % static_cast<int>(teamOwned.size());
}

const TeamPtr& GlobalGameManager::selectedTeam() {
    if (!teamOwned.empty()) currentteam = teamOwned[static_cast<size_t>(Wrap(team.selectedTeam))];
    return currentteam;
}

void GlobalGameManager::Select(int index) {
    // Kept as given, not wrapped. It must be set before `selectedTeam()` reads it for the name.
    team.selectedTeam = index;
    if (!teamOwned.empty()) team.teamName = selectedTeam()->name;
}

void GlobalGameManager::TakeFirstTeam() {
    if (teamOwned.empty()) return;
    // A missing starting team comes as -1, which `Wrap` turns into the first one owned.
    Select(Wrap(StartingTeam()));
    Log::Info(
        "<color=red>[GLOBAL_GAME_MANAGER]</color> TAKEN DEFAULT TEAM (pls link the logic to take the last team "
        "chosen)");
    StorePreference(team.selectedTeam);
}

void GlobalGameManager::ChangeTeam(int verse, Callback<> onsuccess, bool swapRoster, bool) {
    if (teamOwned.empty()) return onsuccess();
    const int next = Wrap(team.selectedTeam) + verse;
    // Stepping below the first team leads to the last, which `Wrap` alone would not do: of 3
    // teams, 0 with a `verse` of -1 gives 2, and 2 with a `verse` of 1 gives 0.
    Select(verse == 0 ? team.selectedTeam : Wrap(next < 0 ? static_cast<int>(teamOwned.size()) - 1 : next));
    if (swapRoster) Field(currentTeamRoster, selectedTeam()->TeamMembers);
    onsuccess();
}

void GlobalGameManager::UpdateTeam(Callback<> onsuccess) {
    const Ref session = PlayFabAuthManager::Instance();
    if (session->UserData) session->UserData->SubmitUserTeam(onsuccess);
}

void GlobalGameManager::StoreRoster(Callback<> onSuccess, Callback<> onError) {
    // The preference is written only once the roster is stored, so a failed store leaves the old
    // one in place.
    const auto stored = [this, onSuccess] {
        RememberSelection();
        onSuccess();
    };
    currentTeamRoster.UpdateTeam(currentTeamRoster.itemInstances, true, {this, stored}, onError);
}

void GlobalGameManager::UpdateTeam(int id) {
    if (teamOwned.empty()) return;
    Select(Wrap(id));
    RememberSelection();
}

void GlobalGameManager::RememberSelection() const {
    Log::Info("<color=red>[GlobalGameManager]</color> TeamID: {}", team.selectedTeam);
    StorePreference(team.selectedTeam);
}

void GlobalGameManager::SetCurrentUserTeamInfo(UserTeam newteam) {
    team = std::move(newteam);
    Select(team.selectedTeam);
    // The preference gets the wrapped index while `team` keeps its own: 5 among 3 teams is stored
    // as 2.
    if (!teamOwned.empty()) StorePreference(Wrap(team.selectedTeam));
}

void GlobalGameManager::SelectLastValidTeam(int latestTeam, const TeamRoster::Instances& latestRoster,
                                            Callback<> refreshTeam) {
    Select(latestTeam);
    currentTeamRoster.UpdateTeam(latestRoster, false);
    refreshTeam();
}

void GlobalGameManager::SelectLastValidTeam(int latestTeam, const Members& latestRoster, Callback<> refreshTeam) {
    Select(latestTeam);
    // The cards are looked up anew, so one that has left the inventory since then comes back as
    // null.
    Field(currentTeamRoster, latestRoster);
    refreshTeam();
}

void GlobalGameManager::AddTeamToAllTeams(TeamPtr newteam) {
    Enlist(AllTeams, std::move(newteam));
}

void GlobalGameManager::AddTeamToSelectables(TeamPtr newteam) {
    const auto same = [&](const TeamPtr& owned) { return owned->Team.ItemId == newteam->Team.ItemId; };
    if (std::ranges::none_of(teamOwned, same)) Enlist(teamOwned, newteam);
}

void GlobalGameManager::SortTeamOwned() {
    SortByTeamId(teamOwned);
}

void GlobalGameManager::SortAllTeams() {
    SortByTeamId(AllTeams);
}

}  // namespace vandoria
