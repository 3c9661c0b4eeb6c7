#pragma once

#include "platform/base/Callback.h"
#include "platform/engine/Texture.h"
#include "platform/online/backend/BackendError.h"
#include "platform/online/wire/Players.h"

namespace vandoria {

/// One row of a leaderboard. Whoever shows it may keep it after a refresh has replaced it.
struct PlayerLeaderboardInfo : Owner {
    explicit PlayerLeaderboardInfo(online::LeaderboardEntry entry);

    /// Asks for the player's name, team and avatar, each of which fills in when it arrives.
    void RequestDetails();

    online::LeaderboardEntry Entry;
    /// Blank until the avatar arrives.
    TexturePtr EntryImage;
    bool isAvatarPending = false;
    std::string TeamName;
};

/// The ranking by one statistic: its top rows and the player's own.
struct PlayFabLeaderboardData : Owner {
    using Row = std::shared_ptr<PlayerLeaderboardInfo>;

    static constexpr int kTopRows = 20;

    explicit PlayFabLeaderboardData(std::string leaderboardKey) : LeaderboardKey(std::move(leaderboardKey)) {}

    /// Succeeds as soon as the top rows are in place; their details and the own row follow. A failure changes nothing.
    void RefreshData(Callback<> onSuccess, Callback<const online::BackendError&> onError = {});
    /// Reads the own row alone. A failure is only reported.
    void RefreshPlayerData(Callback<const PlayerLeaderboardInfo&> onSuccess = {});

    const std::string LeaderboardKey;
    /// Empty until it has been read.
    Row PlayerInfo;
    /// Best first.
    std::vector<Row> PlayersInformations;

private:
    void ReplaceRows(const std::vector<online::LeaderboardEntry>& entries);
};

}  // namespace vandoria
