#pragma once

#include "backend/player/PlayerRecords.h"

namespace vandoria {

/// Another player, as the lists of friends and of friend requests show him.
struct FriendUIData : Owner {
    /// Starts reading his data at once; `onCreated` runs when it is in. `avatarURL` may be empty.
    FriendUIData(std::string playFabID, std::string avatarURL, Callback<> onCreated = {});

    /// Reads his data again, after taking over the id and the address where given. A key that is absent or unreadable
    /// leaves its field as it was. A failed read is reported by the session and calls nothing.
    void RefreshData(Callback<> onSuccess = {}, std::optional<std::string> playFabID = {},
                     std::optional<std::string> avatarURL = {});

    /// Whether he was seen less than that many seconds ago.
    bool IsOnline(float considerOnlineSinceLastSeen) const;

    std::string PlayFabID;
    std::string DisplayName;
    std::optional<UserTeam> Team;
    std::string AvatarURL;
    PlayfabInGameState InGameState;
    int PrestigeScore = 0;

private:
    void Apply(const online::CombinedInfo& info);
};

}  // namespace vandoria
