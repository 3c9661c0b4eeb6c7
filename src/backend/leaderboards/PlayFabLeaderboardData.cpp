#include "backend/leaderboards/PlayFabLeaderboardData.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"

namespace vandoria {
namespace {

TexturePtr BlankAvatar() {
    constexpr int kSide = 64;
    constexpr int kChannels = 4;
    const auto blank = std::make_shared<Texture>();
    blank->width = blank->height = kSide;
    blank->pixels.resize(kSide * kSide * kChannels);
    return blank;
}

}  // namespace

PlayerLeaderboardInfo::PlayerLeaderboardInfo(online::LeaderboardEntry entry)
    : Entry(std::move(entry)), EntryImage(BlankAvatar()) {}

void PlayerLeaderboardInfo::RequestDetails() {
    const auto onRead = [this](const online::CombinedInfo& info) {
        Log::Info("Getting data of the player {}", Entry.playerId);
        if (info.accountInfo) Entry.displayName = info.accountInfo->displayName;
        if (const auto team = ReadStoredRecord<UserTeam>(info.userData, UserDataKeys::USER_TEAM)) {
            TeamName = team->teamName;
        }
    };
    PlayFabAuthManager::Instance()->GetFriendData(Entry.playerId, {this, onRead});

    if (Entry.avatarUrl.empty()) return;
    const auto arrived = [this](TexturePtr avatar) {
        EntryImage = std::move(avatar);
        isAvatarPending = false;
    };
    isAvatarPending = true;
    TexturesCacheManager::GetTextureOther(Entry.avatarUrl, {this, arrived},
                                          {this, [this] { isAvatarPending = false; }});
}

void PlayFabLeaderboardData::RefreshData(Callback<> onSuccess, Callback<const online::BackendError&> onError) {
    const auto onTopRead = [this, onSuccess](const online::LeaderboardResult& top) {
        ReplaceRows(top.entries);
        RefreshPlayerData();
        onSuccess();
    };
    PlayFabAuthManager::Instance()->GetLeadeboard(LeaderboardKey, {this, onTopRead}, std::move(onError), kTopRows);
}

void PlayFabLeaderboardData::RefreshPlayerData(Callback<const PlayerLeaderboardInfo&> onSuccess) {
    const auto onRead = [this, onSuccess](const online::LeaderboardResult& around) {
        if (around.entries.empty()) return;
        PlayerInfo = std::make_shared<PlayerLeaderboardInfo>(around.entries.front());
        onSuccess(*PlayerInfo);
    };
    PlayFabAuthManager::Instance()->GetLeadeboardAroundMe(LeaderboardKey, 1, {this, onRead});
}

void PlayFabLeaderboardData::ReplaceRows(const std::vector<online::LeaderboardEntry>& entries) {
    std::vector<Row> rows;
    for (const online::LeaderboardEntry& entry : entries) {
        rows.emplace_back(std::make_shared<PlayerLeaderboardInfo>(entry))->RequestDetails();
    }
    PlayersInformations = std::move(rows);
}

}  // namespace vandoria
