/*
 * Handles friend requests and friendships. A waiting request is the sender's id in a
 * space-separated list in the receiver's player data; a friendship is two rows in `friends`, one
 * for each direction. Accepting takes the request off the list and adds both rows, rejecting only
 * takes it off. The sending of requests is logged in a table of its own, which limits each player
 * over the last 24 hours.
 */
#include "server/social/Friends.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/UserData.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr size_t kMostPendingRequests = 100;
constexpr std::chrono::hours kRequestCountPeriod{24};

bool IsFriend(Call& call, const std::string& other) {
    return call.db.Exists("SELECT 1 FROM friends WHERE player = ? AND friend = ?", call.player, other);
}

std::vector<std::string> RequestsTo(Call& call, const std::string& player) {
    std::vector<std::string> senders = Split(PlayerData(call, player).Get(kFriendRequestsKey), ' ');
    std::erase(senders, "");
    return senders;
}

void SaveRequestsTo(Call& call, const std::string& player, const std::vector<std::string>& senders) {
    PlayerData(call, player).Set(kFriendRequestsKey, Join(senders, " "));
}

/// Tells whether there was such a request.
bool RemoveRequest(Call& call, const std::string& sender, const std::string& receiver) {
    std::vector<std::string> senders = RequestsTo(call, receiver);
    // The list is written back only when something was taken off it.
    if (!std::erase(senders, sender)) return false;
    SaveRequestsTo(call, receiver, senders);
    return true;
}

/// So that one player cannot fill everybody's list of requests, or one list with a hundred throw-away accounts.
void CountRequestSent(Call& call) {
    const UtcTime dayAgo = call.now - kRequestCountPeriod;
    // The period slides and does not end at midnight: a request sent at 15:00 stops counting at
    // 15:00 the next day. Rows that old are of no more use, so the table keeps only what still
    // counts.
    call.db.Run("DELETE FROM friend_requests_sent WHERE player = ? AND sent <= ?", call.player, dayAgo);
    const int sent =
        call.db.Value<int>("SELECT count(*) FROM friend_requests_sent WHERE player = ?", call.player).value();
    // With a limit of 3, the third request finds 2 rows and passes, and the fourth finds 3 and is
    // refused.
    if (sent >= call.world.options.access.mostFriendRequestsADay) {
        throw Invalid("You have sent too many friend requests today. Please try again tomorrow.");
    }
    call.db.Run("INSERT INTO friend_requests_sent (player, sent) VALUES (?, ?)", call.player, call.now);
}

FriendsResult GetFriends(Call& call, const FriendsRequest&) {
    FriendsResult result;
    for (const std::string& id : FriendsOf(call, call.player)) result.friends.push_back(ProfileOf(call, id));
    return result;
}

/// Names the other player in the reply, also when he then turns out not to exist.
const std::string& Address(Call& call, const FriendArgument& argument, InvitationCloudResponse& reply) {
    // Set before the check, which may throw; afterwards the id that the check returns takes its
    // place. The result refers to `reply.friendId` and is good only as long as the reply is.
    reply.friendId = argument.friendId;
    return reply.friendId = RequireOtherPlayer(call, argument.friendId);
}

void SendRequest(Call& call, const FriendArgument& argument, InvitationCloudResponse& reply) {
    const std::string& receiver = Address(call, argument, reply);
    if (IsFriend(call, receiver)) throw Invalid("You are friends already");

    std::vector<std::string> senders = RequestsTo(call, receiver);
    // Asking again while the first request waits succeeds without effect, and does not count
    // towards the day's limit.
    if (std::ranges::count(senders, call.player)) return;
    senders.push_back(call.player);
    // The caller is already in the list here, so the 100th request still fits and the 101st is
    // refused.
    if (senders.size() > kMostPendingRequests) throw Invalid("This player has too many requests waiting");
    // Comes after the other refusals, so that only a request that will be stored is counted, and
    // before the save, so that one over the limit is not stored.
    CountRequestSent(call);
    SaveRequestsTo(call, receiver, senders);
}

void CloseRequest(Call& call, const FriendArgument& argument, InvitationCloudResponse& reply) {
    // The caller is the receiver here: the other player's id is looked for in the caller's own
    // list.
    if (!RemoveRequest(call, Address(call, argument, reply), call.player)) throw NotFound("There is no such request");
}

void AcceptRequest(Call& call, const FriendArgument& argument, InvitationCloudResponse& reply) {
    CloseRequest(call, argument, reply);
    // Both may have asked each other. The caller's own request would otherwise stay in the new
    // friend's list; mostly there is none, so the result does not matter. `CloseRequest` has
    // filled in `reply.friendId`.
    RemoveRequest(call, call.player, reply.friendId);
    // Both directions go in together, since `IsFriend` and `FriendsOf` look only at rows where the
    // asking player is `player`. A row that exists already is left alone.
    call.db.Run("INSERT OR IGNORE INTO friends (player, friend) VALUES (?1, ?2), (?2, ?1)", call.player,
                reply.friendId);
}

}  // namespace

std::vector<std::string> FriendsOf(Call& call, const std::string& player) {
    std::vector<std::string> friends;
    for (const auto& [id] :
         call.db.Rows<std::string>("SELECT friend FROM friends WHERE player = ? ORDER BY rowid", player)) {
        friends.push_back(id);
    }
    return friends;
}

std::string RequireFriend(Call& call, const std::string& id) {
    std::string player = RequireOtherPlayer(call, id);
    if (!IsFriend(call, player)) throw Forbidden("This player is not your friend");
    return player;
}

void ServeFriends(Api& api) {
    api.Serve(GetFriends);
    api.scripts.Add("sendFriendRequest", SendRequest);
    api.scripts.Add("acceptFriendRequest", AcceptRequest);
    // Rejecting is the first half of accepting and nothing more.
    api.scripts.Add("rejectFriendRequest", CloseRequest);
}

}  // namespace vandoria::server
