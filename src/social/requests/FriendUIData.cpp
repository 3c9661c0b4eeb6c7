/*
 * Fills the record of another player from a read through the session. The constructor and later
 * refreshes take the same path: the id is stored, the read starts, and the reply is merged into
 * the fields before the caller's callback runs.
 */
#include "social/requests/FriendUIData.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Clock.h"

namespace vandoria {

FriendUIData::FriendUIData(std::string playFabID, std::string avatarURL, Callback<> onCreated)
    : PlayFabID(std::move(playFabID)), AvatarURL(std::move(avatarURL)) {
    RefreshData(std::move(onCreated));
}

void FriendUIData::RefreshData(Callback<> onSuccess, std::optional<std::string> playFabID,
                               std::optional<std::string> avatarURL) {
    // Must come before the read, which takes the id from the field.
    if (playFabID) PlayFabID = std::move(*playFabID);
    if (avatarURL) AvatarURL = std::move(*avatarURL);
    const auto onRead = [this, onSuccess](const online::CombinedInfo& info) {
        Apply(info);
        onSuccess();
    };
    PlayFabAuthManager::Instance()->GetFriendData(PlayFabID, {this, onRead});
}

void FriendUIData::Apply(const online::CombinedInfo& info) {
    const KeyValues& data = info.userData;
    if (info.accountInfo) DisplayName = info.accountInfo->displayName;
    if (auto team = ReadStoredRecord<UserTeam>(data, UserDataKeys::USER_TEAM)) Team = std::move(team);
    InGameState = ReadStoredRecord<PlayfabInGameState>(data, UserDataKeys::MY_GAME_STATE).value_or(InGameState);
    PrestigeScore = ReadStoredNumber(data, UserDataKeys::PRESTIGE).value_or(PrestigeScore);
}

bool FriendUIData::IsOnline(float considerOnlineSinceLastSeen) const {
    // Zero means that no time is known, so he is offline for any span.
    if (InGameState.lastSeen == 0) return false;
    // The other player writes `lastSeen` himself, so it may be large enough to overflow an integer difference.
    const std::chrono::duration<double, std::milli> now = Service<WallClock>().Now().time_since_epoch();
    // Compares milliseconds: for 60 seconds the limit is 60000, so 59999 ago is online and exactly
    // 60000 ago is not. A `lastSeen` ahead of this clock gives a negative age and counts as
    // online.
    return considerOnlineSinceLastSeen * 1000.0 > now.count() - static_cast<double>(InGameState.lastSeen);
}

}  // namespace vandoria
