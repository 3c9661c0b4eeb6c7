/*
 * Grants trophy road prizes and records them as claimed. Claim asks the backend for the prize; on
 * success Record marks it and adds it to the session's list, and Write sends that list. A copy
 * stays in the preferences until the backend has confirmed it, so WriteUnsaved can send it again
 * later.
 */
#include "progression/trophyroad/PrizeClaims.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"
#include "progression/trophyroad/PrizeKind.h"

namespace vandoria {
namespace {

PlayFabAuthManager& Session() {
    return *PlayFabAuthManager::Instance();
}

std::string UnsavedKey() {
    return Session().PreferenceKey("UnsavedTrophyRoad");
}

void AddToClaimed(const PrizePtr& prize) {
    std::vector<PrizePtr>& claimed = Session().localTrophyRoad.prizes;
    const auto isSame = [&](const PrizePtr& other) {
        // Two prizes are the same when both trophies and item match, so recalling a saved list
        // adds no duplicates.
        return other->TrophyNeeded == prize->TrophyNeeded && other->itemID == prize->itemID;
    };
    if (std::ranges::none_of(claimed, isSame)) claimed.push_back(prize);
    std::ranges::stable_sort(claimed, {}, &TrophyPrize::TrophyNeeded);
}

/// Whether there were any.
bool RecallUnsaved() {
    const auto unsaved = TryFromJson<TrophyRoad>(Service<Preferences>().GetString(UnsavedKey()), JsonDialect::Plain);
    if (!unsaved) return false;
    std::ranges::for_each(unsaved->prizes, AddToClaimed);
    return !unsaved->prizes.empty();
}

void Grant(const std::string& itemID, Callback<> onSuccess, Callback<> onError) {
    using enum PrizeKind::Type;
    const PrizeKind kind = PrizeKind::Of(itemID);
    if (kind.type == LootBox) return Session().DebugGrantLootbox(kind.value, onSuccess, onError);
    if (kind.type == Item) return Session().GrantItem({.ItemId = itemID}, onSuccess, onError);
    Session().AddCurrency(kind.type == Coins ? CurrencyType::COIN : CurrencyType::GEMS, kind.value, onSuccess, onError);
}

}  // namespace

void PrizeClaims::Claim(const PrizePtr& prize, Listeners listeners) {
    // `underWay` stops a second grant while the first is running. A failed grant removes the prize
    // from it, so it can be claimed again.
    if (prize->unlocked || !underWay.insert(prize).second) return;
    const auto granted = [this, prize, listeners] {
        Record(prize, listeners.onWritten);
        listeners.onGranted();
    };
    Grant(prize->itemID, {this, granted}, {this, [this, prize] { underWay.erase(prize); }});
}

void PrizeClaims::WriteUnsaved() {
    if (RecallUnsaved()) Write({});
}

void PrizeClaims::Record(const PrizePtr& prize, Callback<> onWritten) {
    underWay.erase(prize);
    prize->unlocked = true;
    // Must come before Write, which overwrites the saved copy: claims that exist only there would
    // be lost.
    RecallUnsaved();
    AddToClaimed(prize);
    Write(onWritten);
}

void PrizeClaims::Write(Callback<> onWritten) {
    const std::string key = UnsavedKey();
    const std::string list = ToJson(Session().localTrophyRoad, JsonDialect::Plain);
    Service<Preferences>().SetString(key, list);
    const auto written = [=] {
        // A later claim may have saved a longer list while this one was being sent. The copy is
        // deleted only if it is still the list just confirmed.
        if (Service<Preferences>().GetString(key) == list) Service<Preferences>().DeleteKey(key);
        onWritten();
    };
    Session().SetUserData({{UserDataKeys::TROPHYROAD, list}}, UserDataPermission::Private, true, {this, written});
}

}  // namespace vandoria
