/*
 * Brings the session's inventory, loot box counts and team lists in line with what the backend
 * reports. RefreshUserInventory runs the whole of SetupUserInventory, catalogue and roster
 * included, while RefreshbyCheck and RefreshInventory replace the items and rebuild the teams on
 * request from the catalogue already held. The team steps share state: FindCatalogTeams resets the
 * game's teams and fills Teams, ListAllTeams reads Teams, and FindOwnedTeams joins Inventory with
 * CatalogItems. Inventory and CatalogItems must therefore be replaced before those steps run.
 */
#include "backend/session/SessionScripts.h"
#include "platform/base/IndentedJson.h"
#include "platform/base/Log.h"
#include "shell/pages/PagesManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

using InventoryReply = online::CheckInventoryAndReturnCloudResponse;

constexpr char kLootBoxPage[] = "LootBoxPage";

/// Null for a team whose kits cannot be read, which must not cost the player all the others.
TeamPtr BuildTeam(const CatalogItem& team, const std::vector<std::string>& memberIds,
                  const std::vector<CatalogItem>& catalog) {
    Log::Info("[SetupUserInventory][team] Team Name:{}", team.DisplayName);
    try {
        const auto built = std::make_shared<TeamInfo>(team, memberIds, catalog);
        Log::Info("[SetupUserInventory]adding team {} to selectables ", built->name);
        return built;
    } catch (const JsonError& error) {
        Log::Error("Item {} not added dued to error: {}", team.DisplayName, error.what());
        return nullptr;
    }
}

std::optional<size_t> TierOf(const ItemInstance& item) {
    if (item.ItemClass != online::kLootBoxClass || item.ItemId.empty()) return std::nullopt;
    // The last character minus '0' is the tier, so an id ending in 2 gives 2, gold. A character
    // below '0' gives a negative number that wraps to a huge size_t, so the one comparison below
    // rejects both sides of the range; an x gives 72 and is rejected as well.
    const auto tier = static_cast<size_t>(item.ItemId.back() - '0');
    return tier < std::tuple_size_v<LootBoxCounts> ? std::optional(tier) : std::nullopt;
}

}  // namespace

// An answer that cannot be read counts as one whose success is false.
void PlayFabAuthManager::CheckInventory(Callback<const InventoryReply&> answered, ErrorCallback onError) {
    const auto read = [answered](const online::ScriptResult& result) {
        const auto reply = TryFromJson<InventoryReply>(result.functionResult);
        if (!reply) CloudScriptFunctionsHelper::ReportUnreadable(result);
        answered(reply.value_or(InventoryReply{}));
    };
    Backend().RunScript("checkInventoryAndReturn", {}, {this, read}, onError);
}

void PlayFabAuthManager::OnInventoryCheckFailed(int code) {
    Log::Error("Error while setting up inventory: {}", code);
    FirstLoginFailed();
}

void PlayFabAuthManager::RefreshUserInventory(Callback<> onSuccess, Callback<> onFailure) {
    const auto checked = [this, onSuccess, onFailure](const InventoryReply& reply) {
        // The login is tested when the reply arrives, not when the request is sent, because its
        // user data is dereferenced on the next line. A reply that finds no login result ends in
        // onFailure, like a refused one.
        if (!reply.success || !CurrentLoginResult) return onFailure();
        SetupUserInventory(reply.data, CurrentLoginResult->payload.userData);
        onSuccess();
    };
    CheckInventory({this, checked}, IgnoringReason(onFailure));
}

void PlayFabAuthManager::GetInventory(Callback<> onsuccess, Callback<> onfailure) {
    RefreshUserInventory(onsuccess, onfailure);
}

// Takes the items alone from the reply; the catalogue and roster it also carries are left unread.
// onRefresh runs after an accepted reply, and a refusal goes to OnInventoryCheckFailed instead.
void PlayFabAuthManager::RefreshbyCheck(Callback<> onRefresh, bool requestTeamRosterUpdate) {
    const auto checked = [this, onRefresh, requestTeamRosterUpdate](const InventoryReply& reply) {
        if (!reply.success) return OnInventoryCheckFailed(reply.code);
        Inventory = reply.data.inventory;
        ResetAndReloadAllCards();
        // Inventory is passed by value, so the callee works on a copy and can assign the member
        // again. It ends by running its callback, so onRefresh runs once on either branch.
        requestTeamRosterUpdate ? RefreshTeamUserInventory(Inventory, onRefresh) : onRefresh();
    };
    CheckInventory({this, checked}, Reporting());
}

void PlayFabAuthManager::RefreshInventory(Callback<> onRefresh, bool requestTeamRosterUpdate, Callback<> onFailure) {
    const auto read = [this, onRefresh, requestTeamRosterUpdate](const online::InventoryResult& result) {
        InventoryRes = result;
        Inventory = result.items;
        ResetAndReloadAllCards();
        // The delta is 0 because this reads a balance and does not change it. The call still
        // matters: it stores the balance in knownBalances, from which LevelUpCard and OpenLootbox
        // work out theirs.
        AnnounceBalance(CurrencyType::COIN, AmountOf(result.balances, online::kCoins), 0);
        AnnounceBalance(CurrencyType::GEMS, AmountOf(result.balances, online::kGems), 0);
        requestTeamRosterUpdate ? RefreshTeamUserInventory(Inventory, onRefresh) : onRefresh();
    };
    const auto failed = [onFailure](const BackendError&) {
        Log::Info("Error while refreshing inventory");
        onFailure();
    };
    Backend().GetInventory({this, read}, {this, failed});
}

void PlayFabAuthManager::SetupUserInventory(const online::LoginInventoryResponse& inventoryResponse,
                                            const KeyValues& userData) {
    tagStatus = inventoryResponse.tagStatus;
    Log::Info("[SetupUserInventory]Inventory items: {}", inventoryResponse.inventory.size());
    Inventory = inventoryResponse.inventory;
    Log::Info("[SetupUserInventory]Catalog items: {}", inventoryResponse.catalog.size());
    CatalogItems = inventoryResponse.catalog;
    ResetAndReloadAllCards();
    LootBoxes();

    // The order matters: ListAllTeams reads the Teams that FindCatalogTeams fills, and
    // FindOwnedTeams adds to selectables without clearing them, so it has to follow the reset in
    // FindCatalogTeams. The choice is restored once both lists are filled.
    FindCatalogTeams();
    ListAllTeams();
    FindOwnedTeams();
    RestoreSelectedTeam(userData);
    // The TeamRoster constructor swaps each card for the entry of this session's Inventory with
    // the same instance id. Built before Inventory was replaced, it would look the cards up among
    // the old items.
    GlobalGameManager::Instance()->currentTeamRoster = TeamRoster(inventoryResponse.teamRoster);
    Log::Info("[SetupUserInventory]Team roster succesfully configured!");
}

void PlayFabAuthManager::RefreshTeamUserInventory(std::vector<ItemInstance> inventory, Callback<> onEnd) {
    Log::Info("[SetupUserInventory]Inventory items: {}", inventory.size());
    LootBoxes();
    Log::Info("[SetupUserInventory]Catalog items: {}", CatalogItems.size());
    Inventory = std::move(inventory);
    FindCatalogTeams();
    FindOwnedTeams();
    onEnd();
}

void PlayFabAuthManager::FindCatalogTeams() {
    Log::Info("[SetupUserInventory]Resetting team list");
    GlobalGameManager::Instance()->ResetTeams();
    Log::Info("[SetupUserInventory]Assigning team list from catalog");
    // Teams is derived from CatalogItems and rebuilt from nothing, so that a repeated refresh does
    // not list a team twice.
    Teams.clear();
    for (const CatalogItem& item : CatalogItems) {
        if (item.ItemClass == online::kTeamClass) Teams.push_back(item);
    }
}

void PlayFabAuthManager::ListAllTeams() {
    GlobalGameManager& game = *GlobalGameManager::Instance();
    game.AllTeams.clear();
    for (const CatalogItem& item : Teams) {
        // Members come from the catalogue's own bundle here, whereas FindOwnedTeams takes them
        // from the bundle contents of the player's instance.
        if (const TeamPtr team = BuildTeam(item, item.bundle.items, CatalogItems)) game.AddTeamToAllTeams(team);
    }
    Log::Info("[SetupUserInventory]sort all teams");
    game.SortAllTeams();
}

void PlayFabAuthManager::FindOwnedTeams() {
    GlobalGameManager& game = *GlobalGameManager::Instance();
    Log::Info("[SetupUserInventory]finding owned teams");
    for (const ItemInstance& owned : Inventory) {
        // The catalogue item supplies the name, picture key and kits, and the owned instance
        // supplies the members. An owned team whose id the catalogue lacks is passed over.
        const CatalogItem* const item = FindItem(CatalogItems, owned.ItemId);
        if (!item || owned.ItemClass != online::kTeamClass) continue;
        if (const TeamPtr team = BuildTeam(*item, owned.bundleContents, CatalogItems)) game.AddTeamToSelectables(team);
    }
    Log::Info("[SetupUserInventory]sort teams");
    game.SortTeamOwned();
}

// The login's copy of the choice is out of date as soon as another has been stored.
void PlayFabAuthManager::RestoreSelectedTeam(const KeyValues& userData) {
    Log::Info("[SetupUserInventory]Check if userteam is already assigned");
    // The session's UserData wins when it holds a choice; only otherwise is the record in the
    // given userData read. With neither, the first team is taken.
    const auto stored =
        UserData && UserData->UserTeam ? UserData->UserTeam : ReadStoredRecord<UserTeam>(userData, USER_TEAM);
    if (!stored) {
        Log::Info("[SetupUserInventory][team] set first player team");
        return GlobalGameManager::Instance()->TakeFirstTeam();
    }
    Log::Info("[SetupUserInventory][team] retrieving last team {}", ToPlainJson(*stored));
    Log::Info("[SetupUserInventory][team] set selected player team");
    GlobalGameManager::Instance()->SetCurrentUserTeamInfo(*stored);
}

void PlayFabAuthManager::UpdatePlayerTeamRoster(const TeamRoster::Instances& cards, Callback<> OnSuccess,
                                                Callback<> OnError) {
    online::TeamMembersArgument argument;
    // An empty position is sent as an empty id and not dropped, because the index is the position.
    // A roster of A, none, B, C goes out as "A", "", "B", "C"; without the gap B would move from
    // position 2 to 1.
    for (const std::optional<ItemInstance>& card : cards)
        argument.TeamMembers.push_back(card ? card->ItemInstanceId : "");
    const auto stored = [OnSuccess] {
        Log::Info("Team updated!");
        OnSuccess();
    };
    RunCommand("updateTeam", ToJson(argument), {this, stored}, ReportingThen(IgnoringReason(OnError)));
}

// Besides counting, this may bring up the loot box page, so each inventory setup that calls it can
// change what the player sees.
LootBoxCounts PlayFabAuthManager::LootBoxes() {
    LootBoxCounts counts{};
    int last = 0;
    for (const ItemInstance& item : Inventory) {
        // An item that carries no RemainingUses counts as 0.
        if (const auto tier = TierOf(item)) last = counts[*tier] = item.RemainingUses.value_or(0);
    }
    // The page is shown in the menu scene alone, and not when it is already the current one, so
    // repeated refreshes do not show it again.
    if (last > 0 && InMenuScene() && PagesManager::Instance()->currentPage != kLootBoxPage) {
        PagesManager::Instance()->ShowPagesWithName(kLootBoxPage);
    }
    Log::Info("Found lootboxes: {0} bronze, {1} silver, {2} gold, {3} black", counts[0], counts[1], counts[2],
              counts[3]);
    return counts;
}

}  // namespace vandoria
