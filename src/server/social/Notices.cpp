/*
 * Queues short notices for players and hands them out when the game asks with its device token. A
 * device must be registered first; its token is stored as a digest, to find it by, and in sealed
 * form. Notices belong to the player and not to a device, and collecting them empties the queue.
 * Challenges to friends go through the same queue, with their details as JSON in the payload.
 */
#include "platform/online/wire/Notices.h"

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/api/Api.h"
#include "server/social/Friends.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr size_t kLongestToken = 4096;
constexpr size_t kLongestText = 200;
/// Beyond this a player's oldest notices give way.
constexpr int kMostNotices = 20;
constexpr std::chrono::hours kNoticeLifetime{24};

// The payload is an empty object by default because `CollectNotices` parses each one as JSON.
void QueueNotice(Call& call, const std::string& player, const std::string& text, const std::string& payload = "{}") {
    call.db.Run("INSERT INTO notices (player, created, text, payload) VALUES (?, ?, ?, ?)", player, call.now, text,
                payload);
    // `LIMIT -1` means no limit, and the offset skips the newest 20: of 21 notices the oldest one
    // goes.
    call.db.Run(
        "DELETE FROM notices WHERE id IN (SELECT id FROM notices WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        player, kMostNotices);
}

// The notice is taken by value so that its sender can be overwritten. In a request `FriendID`
// names the receiver; in what he gets it is the caller, whatever the request said.
void QueueChallenge(Call& call, const std::string& receiver, OfflineFriendNotice notice = {}) {
    notice.FriendID = call.player;
    notice.FriendName = ProfileOf(call, call.player).displayName;
    QueueNotice(call, receiver, notice.FriendName + " wants to play with you!", ToJson(notice));
}

void RegisterPushDevice(Call& call, const PushDeviceRequest& request) {
    RequireLine(request.token, kLongestToken, "The device token");
    // A token names a device, and the first player who showed it keeps it: nobody else can turn his notices aside.
    const std::string digest = call.vault.Digest(request.token);
    // The game registers its phone at every start; only a new registration is worth a notice.
    const bool known =
        call.db.Exists("SELECT 1 FROM push_devices WHERE digest = ? AND player = ?", digest, call.player);
    // `known` has to be settled before this, as afterwards the row is there in either case. The
    // digest finds the device because sealing the same token twice gives different texts.
    call.db.Run("INSERT OR IGNORE INTO push_devices (digest, player, sealed) VALUES (?, ?, ?)", digest, call.player,
                call.vault.Seal(request.token));
    // An ignored insert does not tell whose row was in the way, so the owner is asked for.
    if (!call.db.Exists("SELECT 1 FROM push_devices WHERE digest = ? AND player = ?", digest, call.player)) {
        throw Refusal(Status::Conflict, "DeviceTaken", "This device receives the notifications of another player");
    }
    if (!request.sendConfirmation || known) return;

    RequireLine(request.confirmationMessage, kLongestText, "The confirmation");
    QueueNotice(call, call.player, request.confirmationMessage);
}

Notices CollectNotices(Call& call, const CollectNoticesRequest& request) {
    // Token and player must belong together: a token registered by someone else does not open the
    // caller's queue.
    if (!call.db.Exists("SELECT 1 FROM push_devices WHERE digest = ? AND player = ?", call.vault.Digest(request.token),
                        call.player)) {
        throw Forbidden("The device is not registered for notifications");
    }
    Notices post;
    // A notice that is 24 hours old or more is passed over here, but deleted below with the rest.
    for (const auto& [text, payload] : call.db.Rows<std::string, std::string>(
             "SELECT text, payload FROM notices WHERE player = ? AND created > ? ORDER BY id", call.player,
             call.now - kNoticeLifetime)) {
        post.notices.push_back({text, FromJson<KeyValues>(payload)});
    }
    // `Rows` has read everything into memory by now. With two devices, the first to ask gets the
    // notices and the second finds none.
    call.db.Run("DELETE FROM notices WHERE player = ?", call.player);
    return post;
}

void NotifyOfflineFriend(Call& call, const OfflineFriendNotice& notice) {
    RequireLine(notice.MatchID, kLongestText, "The match id");
    RequireLine(notice.RoomID, kLongestText, "The room id");
    // The receiver is worked out from the request's `FriendID` before `QueueChallenge` replaces it
    // in its own copy.
    QueueChallenge(call, RequireFriend(call, notice.FriendID), notice);
}

/// Without an id it goes to every friend.
void InviteToPlay(Call& call, const FriendArgument& argument) {
    if (!argument.friendId.empty()) return QueueChallenge(call, RequireFriend(call, argument.friendId));
    for (const std::string& id : FriendsOf(call, call.player)) QueueChallenge(call, id);
}

}  // namespace

void ServeNotices(Api& api) {
    api.Serve(RegisterPushDevice);
    api.Serve(CollectNotices);
    api.scripts.Add("notifyOfflineFriends", NotifyOfflineFriend);
    api.scripts.Add("inviteFriendToPlay", InviteToPlay);
}

}  // namespace vandoria::server
