/*
 * Changes the player's currency, items and battle records on the backend and passes the results on
 * to the session and its listeners. Coin and gem changes end in AnnounceBalance, which updates
 * knownBalances and raises the change event; RetrieveCurrencyValues fills knownBalances without an
 * event. LevelUpCard and OpenLootbox take knownBalances as their starting point, so it should be
 * filled before they are called. Prestige goes its own way through the leaderboards.
 */
#include "backend/leaderboards/LeaderboardsManager.h"
#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "shell/core/GameEventsManager.h"

namespace vandoria {
namespace {

using enum CurrencyType;

// Whatever is not GEMS maps to the coin code, PRESTIGE included. Callers must pass COIN or GEMS,
// or AnnounceBalance would overwrite the stored coins.
const char* CodeOf(CurrencyType type) {
    return type == GEMS ? online::kGems : online::kCoins;
}

}  // namespace

// Starts up to three requests that do not wait for one another, so one may fail while the others
// succeed. Prestige is skipped when it does not change; gems and coins are sent even for 0.
void PlayFabAuthManager::UpdateStats(int gems, int coins, int p) {
    AddCurrency(GEMS, gems);
    AddCurrency(COIN, coins);
    if (p != 0) AddPrestige(p);
}

void PlayFabAuthManager::AddPrestige(int change) {
    // target is worked out when the request is made, but currentPrestige takes it only on success:
    // 100 with a change of 15 stays 100 until the answer comes, then becomes 115. It is set before
    // the event, so that a listener reading it sees the new value.
    const auto added = [this, change, target = currentPrestige + change] {
        currentPrestige = target;
        GameEventsManager::Instance()->OnCurrencyValueChanged(CurrencyType::PRESTIGE, currentPrestige, change);
        LeaderboardsManager::Instance()->RefreshSingleLeaderboard("prestige");
        Log::Info("User statistics updated");
    };
    UpdateLeaderboards(change, {this, added}, {this, [](const std::string& message) { Log::Error("{}", message); }});
}

void PlayFabAuthManager::AddCurrency(CurrencyType type, int amount, Callback<> onSuccess, Callback<> onError) {
    const auto added = [this, type, amount, onSuccess](const online::BalanceResult& result) {
        // The balance comes from the answer, and amount serves only as the delta. Adding 50 when
        // the backend answers 170 announces 170 with a change of 50.
        AnnounceBalance(type, result.balance, amount);
        onSuccess();
    };
    const auto failed = [type, onError](const BackendError& error) {
        Log::Info("{}{}", type == GEMS ? "Gems not added! " : "Coins not added! ", error.message);
        onError();
    };
    Backend().AddCurrency(CodeOf(type), amount, {this, added}, {this, failed});
}

void PlayFabAuthManager::AnnounceBalance(CurrencyType type, int balance, int delta) {
    // Stored before the event, so that a listener which starts a purchase or level-up already
    // works from the new balance.
    knownBalances[CodeOf(type)] = balance;
    GameEventsManager::Instance()->OnCurrencyValueChanged(type, balance, delta);
}

// onRetrieved runs on either outcome. A failure gives false with two zeros, which are placeholders
// and not balances, and leaves Inventory and knownBalances as they were.
void PlayFabAuthManager::RetrieveCurrencyValues(Callback<bool, int, int> onRetrieved) {
    const auto read = [this, onRetrieved](const online::InventoryResult& result) {
        Inventory = result.items;
        knownBalances = result.balances;
        onRetrieved(true, AmountOf(result.balances, online::kCoins), AmountOf(result.balances, online::kGems));
    };
    Backend().GetInventory({this, read}, {this, [onRetrieved](const BackendError&) { onRetrieved(false, 0, 0); }});
}

void PlayFabAuthManager::GrantItem(const CatalogItem& item, Callback<> onSuccess, Callback<> onError) {
    RunLoggedCommand("GrantItem", ToJson(online::GrantItemArgument{item.ItemId}),
                     {"Granted item " + item.ItemId + "!", onSuccess},
                     {"Error while granting " + item.ItemId, onError});
}

void PlayFabAuthManager::GrantTeam(const std::string& teamtag, Callback<> onSuccess, Callback<> onError) {
    RunLoggedCommand("GrantTeam", ToJson(online::GrantTeamArgument{teamtag}),
                     {"Granted team " + teamtag + "!", onSuccess}, {"Error while granting " + teamtag, onError});
}

void PlayFabAuthManager::GrantItemCopies(const std::string& itemid, int number, Callback<> onSuccess,
                                         Callback<> onError) {
    // A negative number is raised to 0 before the cast, which would otherwise turn it into an
    // enormous vector size. A number of 3 sends the id three times, and -1 sends an empty list.
    // Without a current player the id is empty.
    const online::GrantCopiesArgument argument{Current ? Current->playerId : "",
                                               std::vector(static_cast<size_t>(std::max(number, 0)), itemid)};
    RunFunction("GrantItemCopies", argument, IgnoringReply(onSuccess), IgnoringReason<std::string>(onError));
}

void PlayFabAuthManager::DebugGrantLootbox(int id, Callback<> onSuccess, Callback<> onError) {
    RunLoggedCommand("debugGrantLootbox", ToJson(online::LootBoxArgument{id}), {"Granted lootbox!", onSuccess},
                     {"Error while granting lootbox", onError});
}

void PlayFabAuthManager::PurchaseUsingVirtualCurrency(const CatalogItem& item, const std::string& currency,
                                                      const std::string& specialOfferStoreId, Callback<> onSuccess,
                                                      TextCallback onError) {
    const auto bought = [this, onSuccess](const online::InventoryResult& result) {
        // One purchase can be paid in either currency, so both balances are announced from the
        // answer. The delta is 0 because the price is not worked out here.
        for (const CurrencyType type : {COIN, GEMS}) AnnounceBalance(type, AmountOf(result.balances, CodeOf(type)), 0);
        onSuccess();
    };
    // What the transport says of a missing answer is not for a player to read.
    const auto failed = [onError](const BackendError& error) {
        onError(error.kind == BackendError::Kind::NoAnswer ? "No connection" : error.message);
    };
    // A store id of blanks alone counts as none; another is sent as it came, not trimmed.
    const std::string store = Trim(specialOfferStoreId).empty() ? "" : specialOfferStoreId;
    Backend().Purchase({item.ItemId, currency, AmountOf(item.prices, currency), store}, {this, bought}, {this, failed});
}

// onSuccess runs only when a store has been read. With no store set, or on a failed request, the
// caller hears nothing, so it must not wait for an answer.
void PlayFabAuthManager::GetSpecialOffer(
    Callback<const std::string&, const std::string&, const std::vector<online::StoreItem>&> onSuccess) {
    if (Trim(storeSpecialOffer).empty()) return;
    const auto read = [this, onSuccess](const online::StoreResult& store) {
        onSuccess(storeSpecialOffer, store.displayName, store.items);
    };
    const auto failed = [](const BackendError&) {
        Log::Info("Error while getting store special offer (probably special offer does not exist)");
    };
    Backend().GetStore(storeSpecialOffer, {this, read}, {this, failed});
}

void PlayFabAuthManager::LevelUpCard(const ItemInstance& itemInstance, Callback<int> onSuccess, TextCallback onError) {
    using Reply = online::CardLevelUpCloudReponse;
    // The coins are captured before the request, because the reply brings the new balance but not
    // the cost. With 500 before and 380 after, the announced change is -120.
    const auto raised = [this, onSuccess, coins = AmountOf(knownBalances, online::kCoins)](const Reply& reply) {
        Inventory = reply.data.updatedInventory;
        AnnounceBalance(COIN, reply.data.updatedGD, reply.data.updatedGD - coins);
        onSuccess(reply.data.updatedLevel);
    };
    RunScript<Reply>("cardLevelUpAndReturnInventory", ToJson(online::CardArgument{itemInstance.ItemInstanceId}),
                     {this, raised}, onError);
}

void PlayFabAuthManager::OpenLootbox(int id, Callback<const online::OpenedLootBox&> onSuccess, TextCallback onError) {
    using Reply = online::OpenLootboxCloudReponse;
    // The reply tells what was won, not the new balances, so these are added to a copy of
    // knownBalances taken at the request. With 200 coins before and 30 won, 230 is announced with
    // a change of 30.
    const auto opened = [this, onSuccess, before = knownBalances](const Reply& reply) {
        Log::Info("{}", ToJson(reply));
        const online::OpenedLootBox& won = reply.data;
        // Inventory is replaced and the cards reloaded before the events and onSuccess, so that
        // whoever reacts to them finds the won items in place.
        Inventory = won.updatedInventory;
        ResetAndReloadAllCards();
        AnnounceBalance(COIN, AmountOf(before, online::kCoins) + won.newCoins, won.newCoins);
        AnnounceBalance(GEMS, AmountOf(before, online::kGems) + won.newGems, won.newGems);
        onSuccess(won);
    };
    RunScript<Reply>("openLootbox", ToJson(online::LootBoxArgument{id}), {this, opened}, onError);
}

void PlayFabAuthManager::SendBattleLogStart(bool p1_isStreaming, bool match_isVideoChat,
                                            const std::string& match_stadium, TextCallback onSuccess,
                                            const std::string& p2_playfabId, bool p2_isStreaming) {
    using Reply = online::BattleLogCloudReponse;
    // Filled by position, so the values must keep the order of BattleRecord's fields. The leading
    // false marks the start of a battle, where SendBattleLogFinish passes true; the battle id,
    // scores and impressions keep their defaults.
    const online::BattleRecord record{false,         p1_isStreaming, match_isVideoChat,
                                      match_stadium, p2_playfabId,   p2_isStreaming};
    // onSuccess receives the battle id that SendBattleLogFinish needs. A failure is only logged,
    // so the caller must cope with never getting one.
    RunFunction<Reply>("BattleLog", record, {this, [onSuccess](const Reply& reply) { onSuccess(reply.data.battleId); }},
                       {this, [](const std::string&) { Log::Info("Error while sending battle log start"); }});
}

void PlayFabAuthManager::SendBattleLogFinish(const std::string& battleId, int p1_matchScore, int p2_matchScore,
                                             bool p1_isStreaming, bool match_isVideoChat,
                                             const std::string& match_stadium, std::optional<int> p1_impression,
                                             const std::string& p2_playfabId, bool p2_isStreaming,
                                             std::optional<int> p2_impression) {
    using Reply = online::BattleLogCloudReponse;
    // The impressions are optional and handed on as they are, so an absent one stays distinct from
    // 0.
    const online::BattleRecord record{true,          p1_isStreaming, match_isVideoChat, match_stadium,
                                      p2_playfabId,  p2_isStreaming, battleId,          p1_matchScore,
                                      p2_matchScore, p1_impression,  p2_impression};
    RunFunction<Reply>("BattleLog", record, {this, [](const Reply&) { Log::Info("Send battle log on finish!"); }},
                       {this, [](const std::string&) { Log::Info("Error while sending battle log finish"); }});
}

void PlayFabAuthManager::InviteFriendToPlay(const std::string& friendId, Callback<> onSuccess, TextCallback onError) {
    RunScript("inviteFriendToPlay", ToJson(online::FriendArgument{friendId}), IgnoringReply(onSuccess), onError);
}

void PlayFabAuthManager::InviteAllFriendsToPlay(Callback<> onSuccess, TextCallback onError) {
    // Runs the same script as InviteFriendToPlay; the calls differ in the argument, which here
    // names no friend.
    RunScript("inviteFriendToPlay", {}, IgnoringReply(onSuccess), onError);
}

}  // namespace vandoria
