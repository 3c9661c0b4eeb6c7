/*
 * Carries invitations to a match between friends, all of it in player data. An invitation waits in
 * the receiver's list until he answers; the answer removes it there and leaves word with the
 * sender, under one key for an acceptance and another for refusals. An answer without a waiting
 * invitation is refused, so nobody can send one unasked.
 */
#include <algorithm>

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/UserData.h"
#include "server/api/Api.h"
#include "server/social/Friends.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr size_t kLongestId = 200;
/// Beyond this the oldest give way.
constexpr size_t kMostInvitations = 20;

/// The invitation as the other player is to see it: from the caller, whatever the caller claims.
GameMatchInvite FromCaller(Call& call, const GameMatchInvite& invite) {
    // In the copy that the other player reads, the friend is the caller, while in the request
    // `friendID` names the other player.
    return {.friendID = call.player,
            .friendName = ProfileOf(call, call.player).displayName,
            .roomID = invite.roomID,
            .matchID = invite.matchID,
            .time = call.now.time_since_epoch().count()};
}

void Append(const PlayerData& data, const std::string& key, const GameMatchInvite& invite) {
    auto list = data.Read<MyMatchInvites>(key);
    list.matches.push_back(invite);
    // One entry comes in at a time, so dropping one is enough: the 21st pushes out the first.
    if (list.matches.size() > kMostInvitations) list.matches.erase(list.matches.begin());
    data.Set(key, ToJson(list));
}

/// Takes the invitation off the caller's list, or refuses.
GameMatchInvite TakePending(Call& call, const GameMatchInvite& answer) {
    const PlayerData data(call, call.player);
    auto list = data.Read<MyMatchInvites>(kInvitationsKey);
    // The room is left out of the comparison, because an acceptance may name a different one.
    const auto isAnswered = [&](const GameMatchInvite& invite) {
        return invite.friendID == answer.friendID && invite.matchID == answer.matchID;
    };
    const auto pending = std::ranges::find_if(list.matches, isAnswered);
    if (pending == list.matches.end()) throw NotFound("There is no such invitation");

    // Copied first, since erasing invalidates `pending`. The erasure takes every match with it, so
    // an invitation sent twice is answered once.
    const GameMatchInvite taken = *pending;
    std::erase_if(list.matches, isAnswered);
    data.Set(kInvitationsKey, ToJson(list));
    return taken;
}

void Invite(Call& call, const GameMatchInvite& invite) {
    RequireLine(invite.matchID, kLongestId, "The match id");
    RequireLine(invite.roomID, kLongestId, "The room id");
    // The list belongs to the friend, so `RequireFriend` must pass before anything is written to
    // it.
    Append(PlayerData(call, RequireFriend(call, invite.friendID)), kInvitationsKey, FromCaller(call, invite));
}

/// The two meet in the room that the answer names, not in that of the invitation.
void Accept(Call& call, const GameMatchInvite& answer) {
    RequireLine(answer.roomID, kLongestId, "The room id");
    // This holds a single value: a later acceptance replaces an earlier one. The match id needs no
    // check of its length, as it equals that of an invitation that passed `Invite`.
    PlayerData(call, TakePending(call, answer).friendID).Set(kAcceptedInvitationKey, ToJson(FromCaller(call, answer)));
}

void Reject(Call& call, const GameMatchInvite& answer) {
    const GameMatchInvite invite = TakePending(call, answer);
    // Built from the stored invitation and not from the answer, so its room is the one first
    // proposed and needs no check.
    Append(PlayerData(call, invite.friendID), kDeclinedInvitationsKey, FromCaller(call, invite));
}

}  // namespace

void ServeMatchInvitations(Api& api) {
    api.scripts.Add("sendInviteToPlayRequest", Invite);
    api.scripts.Add("acceptInviteToPlayRequest", Accept);
    api.scripts.Add("rejectInviteToPlayRequest", Reject);
}

}  // namespace vandoria::server
