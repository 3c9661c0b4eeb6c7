#pragma once

#include <string>

#include "server/api/Call.h"

namespace vandoria::server {

// The user-data keys that only the server fills.
inline constexpr char kPrestigeKey[] = "Prestige";
inline constexpr char kFriendRequestsKey[] = "invitationReceived";
inline constexpr char kInvitationsKey[] = "invitationToPlayReceived";
inline constexpr char kAcceptedInvitationKey[] = "invitationAccepted";
inline constexpr char kDeclinedInvitationsKey[] = "invitationDeclined";

/// The client's own record of the trophy-road prizes that it has claimed.
inline constexpr char kTrophyRoadKey[] = "TrophyRoad";

/// A player's three separate sets of keys.
enum class Shelf { User, ReadOnly, Publisher };

/// One shelf of one player.
class PlayerData {
public:
    PlayerData(Call& call, std::string player, Shelf shelf = Shelf::User)
        : call(call), player(std::move(player)), shelf(shelf) {}

    /// All keys for the caller's own data, else the public ones.
    online::KeyValues Visible() const;
    /// Empty when absent.
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& value,
             online::UserDataPermission permission = online::UserDataPermission::Private) const;

    /// A value that is absent or has been emptied reads as a new record.
    template <class Record>
    Record Read(const std::string& key) const {
        return TryFromJson<Record>(Get(key)).value_or(Record{});
    }

private:
    Call& call;
    std::string player;
    Shelf shelf;
};

}  // namespace vandoria::server
