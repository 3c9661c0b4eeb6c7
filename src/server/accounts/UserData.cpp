/*
 * Keeps each player's key-value data in the player_data table, split by shelf, and serves the two
 * operations with which clients write their own. Both share one update routine that checks and
 * stores the entries; the one for the user shelf first turns away what only the server may write.
 */
#include "server/accounts/UserData.h"

#include "server/Features.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr size_t kLongestKey = 64;
constexpr size_t kLongestValue = 16 << 10;
constexpr size_t kMostKeys = 128;

// The three inbox keys may be sent with an empty value, which clears them, but not with content;
// the other two are refused either way.
void RequireWritable(const std::string& key, const std::string& value) {
    const bool isInbox = key == kInvitationsKey || key == kAcceptedInvitationKey || key == kDeclinedInvitationsKey;
    if (key == kPrestigeKey || key == kFriendRequestsKey || (isInbox && !value.empty())) {
        throw Forbidden("Only the server writes " + key);
    }
}

void Update(Call& call, Shelf shelf, const UpdateUserDataRequest& request) {
    if (request.permission != UserDataPermission::Private && request.permission != UserDataPermission::Public) {
        throw Invalid("There is no such permission");
    }
    const PlayerData data(call, call.player, shelf);
    for (const auto& [key, value] : request.data) {
        RequireLine(key, kLongestKey, "A key");
        if (value.size() > kLongestValue) throw TooLarge();
        data.Set(key, value, request.permission);
    }
    // Counted after the writes, so that overwriting a key adds nothing: a player with 128 keys may
    // update one, while a new one makes 129, and the throw keeps the whole batch from being
    // committed.
    if (data.Visible().size() > kMostKeys) throw Invalid("There are too many keys");
}

void UpdateUserData(Call& call, const UpdateUserDataRequest& request) {
    for (const auto& [key, value] : request.data) RequireWritable(key, value);
    Update(call, Shelf::User, request);
}

void UpdatePublisherData(Call& call, const UpdatePublisherDataRequest& request) {
    Update(call, Shelf::Publisher, request);
}

}  // namespace

KeyValues PlayerData::Visible() const {
    KeyValues values;
    for (auto& [key, value] : call.db.Rows<std::string, std::string>(
             "SELECT key, value FROM player_data WHERE player = ? AND shelf = ? AND (public OR player = ?)", player,
             shelf, call.player)) {
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

std::string PlayerData::Get(const std::string& key) const {
    constexpr Sql kRead = "SELECT value FROM player_data WHERE player = ? AND shelf = ? AND key = ?";
    return call.db.Value<std::string>(kRead, player, shelf, key).value_or("");
}

// The permission is written along with the value, so a call that leaves it out stores the key as
// private.
void PlayerData::Set(const std::string& key, const std::string& value, UserDataPermission permission) const {
    call.db.Run("REPLACE INTO player_data (player, shelf, key, value, public) VALUES (?, ?, ?, ?, ?)", player, shelf,
                key, value, permission);
}

void ServeUserData(Api& api) {
    api.Serve(UpdateUserData);
    api.Serve(UpdatePublisherData);
}

}  // namespace vandoria::server
