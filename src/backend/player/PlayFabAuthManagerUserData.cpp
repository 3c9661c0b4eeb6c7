#include "backend/session/SessionScripts.h"
#include "platform/base/IndentedJson.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/time/Completion.h"

namespace vandoria {

using enum online::UserDataPermission;

void PlayFabAuthManager::GetUserData(std::vector<std::string> keys, Callback<const online::UserDataResult&> onSuccess,
                                     Callback<> onError) {
    const auto read = [this, keys, onSuccess](const online::UserDataResult& result) {
        ApplyUserData(result.data, keys);
        onSuccess(result);
        OnGetUserData(result);
        if (!InventoryRes) RefreshInventory();
    };
    Backend().GetUserData({}, keys, {this, read}, ReportingThen(IgnoringReason(onError)));
}

void PlayFabAuthManager::ApplyUserData(const KeyValues& data, const std::vector<std::string>& keys) {
    const auto asked = [&](const char* key) { return keys.empty() || std::ranges::count(keys, key) > 0; };

    currentPrestige = ReadStoredNumber(data, PRESTIGE).value_or(currentPrestige);
    Log::Info("Prestige value is: {}", currentPrestige);
    if (const auto claimed = ReadStoredRecord<TrophyRoad>(data, TROPHYROAD)) localTrophyRoad = *claimed;

    if (asked(EXPERIENCE)) experience = ReadProgress(data, EXPERIENCE, "Experience").value_or(experience);
    if (asked(LEVEL)) level = ReadProgress(data, LEVEL, "Level").value_or(0);
    if (asked(HEROPATH)) heroPath = ReadProgress(data, HEROPATH, "HeroPath").value_or(0);

    if (asked(SHARE_CONSENT) || asked(RECEIVE_CONSENT)) {
        TeamAuthRequested = data.contains(SHARE_CONSENT) || data.contains(RECEIVE_CONSENT);
    }
    if (const std::string* date = FindValue(data, DATE_OF_BIRTH)) dateOfBirth = *date;
}

std::optional<int> PlayFabAuthManager::ReadProgress(const KeyValues& data, const char* key, std::string_view label) {
    const std::optional<int> value = ReadStoredNumber(data, key);
    if (value) {
        Log::Info("{} {}", label, *value);
    } else {
        SetUserData({{key, "0"}}, Public, false, {this, [key] { Log::Info("Reset value for {}", key); }});
    }
    return value;
}

void PlayFabAuthManager::SetUserData(const KeyValues& data, UserDataPermission permission, bool saveToPublisher,
                                     Callback<> onSuccess, ErrorCallback onError) {
    Backend().UpdateUserData(data, permission, {this, onSuccess}, Reporting(onError));
    if (saveToPublisher) Backend().UpdatePublisherData(data, Private, {}, Reporting());
}

void PlayFabAuthManager::GetFriends(Callback<const online::FriendsResult&> onSuccess, Callback<> onError) {
    const auto read = [this, onSuccess](const online::FriendsResult& result) {
        onSuccess(result);
        OnGetFriends(result);
    };
    Backend().GetFriends({this, read}, ReportingThen(IgnoringReason(onError)));
}

void PlayFabAuthManager::GetFriendData(const std::string& playFabID, Callback<const online::CombinedInfo&> onSuccess) {
    Backend().GetCombinedInfo(playFabID, {.accountInfo = true, .userData = true}, onSuccess, Reporting());
}

void PlayFabAuthManager::ClearPlayerInvites(Callback<> onSuccess, ErrorCallback onError) {
    SetUserData({{MATCH_INVITATION, ""}, {MATCH_INVITATION_ACCEPTED, ""}, {MATCH_INVITATION_DECLINED, ""}}, Private,
                false, onSuccess, onError);
}

void PlayFabAuthManager::AdvanceLevel(Callback<> onSuccess, Callback<> onError) {
    const auto stored = [this, onSuccess] {
        onSuccess();
        GetUserData();
    };
    SetUserData({{LEVEL, std::to_string(level + 1)}}, Public, false, {this, stored},
                Reporting(IgnoringReason(onError)));
}

void PlayFabAuthManager::AdvanceHeroPath(Callback<> onSuccess, Callback<> onError) {
    if (level > 0) return;
    const auto stored = [this, step = ++heroPath, onSuccess] {
        Log::Info("Path Updated successfully");
        heroPath = step;
        GetUserData({}, IgnoringReason<online::UserDataResult>(onSuccess), onSuccess);
    };
    const auto failed = [onError](const BackendError&) {
        Log::Info("Path not updated");
        onError();
    };
    SetUserData({{HEROPATH, std::to_string(heroPath)}}, Public, false, {this, stored}, Reporting({this, failed}));
}

bool PlayFabAuthManager::InMenuScene() {
    return ContainsIgnoringCase(Service<Scenes>().Active().name, "menu");
}

void PlayFabAuthManager::OnSceneChanged(const Scene&, const Scene&) {
    UpdateRecurrentChecks();
}

void PlayFabAuthManager::UpdateRecurrentChecks() {
    const bool wanted = Current && InMenuScene();
    if (std::exchange(recurrentChecks, wanted) == wanted) return;
    if (!wanted) {
        presenceTask.Stop();
        friendsTask.Stop();
        return;
    }
    Log::Info("There are {} cards in all game", allCards.size());
    Log::Info("you have {} cards", inventoryCards.size());
    Log::Info("you have {} skins", NFTCards.size());
    presenceTask = Run(RecurrentDataWrites());
    friendsTask = Run(RecurrentDataRequests());
}

Task PlayFabAuthManager::RecurrentDataWrites() {
    for (;;) {
        co_await Seconds(recurrentDataWrites);
        const PlayfabInGameState state(Contains(Service<Scenes>().Active().name, "Game"));
        Completion write;
        SetUserData({{MY_GAME_STATE, ToPlainJson(state)}}, Public, false, write.Signal(),
                    write.Signal<const BackendError&>());
        co_await write.Wait();
    }
}

Task PlayFabAuthManager::RecurrentDataRequests() {
    for (;;) {
        co_await Seconds(recurrentDataReads);
        Completion round;
        ReadFriendsAndInvitations(round);
        co_await round.Wait();
    }
}

void PlayFabAuthManager::ReadFriendsAndInvitations(Completion& round) {
    const auto friendsRead = [this, &round](const online::FriendsResult& result) {
        if (!UserData) return round.Signal()();
        UserData->SetFriends(result);
        GetUserData({FRIEND_REQUESTS, MATCH_INVITATION, MATCH_INVITATION_ACCEPTED, MATCH_INVITATION_DECLINED},
                    round.After<const online::UserDataResult&>([this](const auto& read) { UserData->SetData(read); }),
                    round.Signal());
    };
    GetFriends({&round, friendsRead}, round.Signal());
}

}  // namespace vandoria
