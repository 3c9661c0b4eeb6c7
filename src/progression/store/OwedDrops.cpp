/*
 * Keeps the list of owed drops as JSON in the preferences, under a key for the player. Draw adds
 * to it, and Collect asks the backend for each entry and removes it once granted. `underWay` lives
 * only in memory, so after a restart every drop still listed can be asked for again.
 */
#include "progression/store/OwedDrops.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

using Drops = std::vector<OwedDrops::Drop>;

std::string Key() {
    return PlayFabAuthManager::Instance()->PreferenceKey("OwedDrops");
}

Drops Load() {
    return TryFromJson<Drops>(Service<Preferences>().GetString(Key())).value_or(Drops());
}

void Save(const Drops& drops) {
    Service<Preferences>().SetString(Key(), ToJson(drops));
}

void Settle(const std::string& id) {
    // The list is read afresh, since other drops may have been added or settled while this grant
    // was running.
    Drops drops = Load();
    std::erase_if(drops, [&](const OwedDrops::Drop& drop) { return drop.id == id; });
    Save(drops);
}

}  // namespace

void OwedDrops::Draw(const std::vector<std::string>& itemIds, const std::string& bundleName) {
    Random& random = Service<Random>();
    Drops drops = Load();
    // The item is chosen and saved here, so a later retry grants the same one.
    drops.push_back({random.Guid(), itemIds[random.Range(0, static_cast<int>(itemIds.size()))], bundleName});
    Save(drops);
}

void OwedDrops::Collect(Callback<const Drop&> onGranted, Callback<> onFailed) {
    for (const Drop& drop : Load()) {
        if (!underWay.insert(drop.id).second) continue;
        const auto granted = [this, drop, onGranted] {
            underWay.erase(drop.id);
            Settle(drop.id);
            onGranted(drop);
        };
        const auto failed = [this, drop, onFailed] {
            // The drop stays in the saved list, and the next Collect tries it again.
            underWay.erase(drop.id);
            onFailed();
        };
        PlayFabAuthManager::Instance()->GrantItem({.ItemId = drop.itemId}, {this, granted}, {this, failed});
    }
}

}  // namespace vandoria
