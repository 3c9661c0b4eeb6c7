/*
 * Keeps the lists of friends, friend requests and match invitations in step with the backend's
 * reads and with the player's answers. Entries are matched by ID, so applying the same read again
 * adds no duplicates. Reads add friend requests, while a friend's arrival or a successful answer
 * takes them away. An accepted invitation starts its match and empties both invitation lists, and
 * a declined one is moved out of the current list.
 */
#include "backend/player/PlayFabUserData.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/MatchStarters.h"
#include "platform/base/Strings.h"
#include "shell/core/GameEventsManager.h"
#include "social/requests/FriendUIData.h"

namespace vandoria {
namespace {

auto FindMatch(MyMatchInvites& invites, const std::string& matchID) {
    return std::ranges::find(invites.matches, matchID, &GameMatchInvite::matchID);
}

// The projection is applied through the shared pointer, so the lists must not hold null entries.
auto FindPlayer(PlayFabUserData::Friends& players, const std::string& id) {
    return std::ranges::find(players, id, &FriendUIData::PlayFabID);
}

bool Lists(PlayFabUserData::Friends& players, const std::string& id) {
    return FindPlayer(players, id) != players.end();
}

}  // namespace

void PlayFabUserData::SetFriends(const online::FriendsResult& result) {
    if (result.friends.size() == friends.size()) return;
    for (const online::PlayerProfile& profile : result.friends) {
        // This comes before the check for known friends, so that a request left over from someone
        // who is already a friend goes too.
        RemoveFriendRequest(profile.playerId);
        if (Lists(friends, profile.playerId)) continue;
        friends.push_back(std::make_shared<FriendUIData>(profile.playerId, profile.avatarUrl));
    }
}

void PlayFabUserData::ReadFriendRequests(const KeyValues& data) {
    const std::string* const ids = FindValue(data, FRIEND_REQUESTS);
    if (!ids) return;
    // The value is a list of IDs parted by spaces. With B a friend already, "A B A" adds A once: B
    // is skipped as a friend, and the second A because the first is in the list by then.
    for (const std::string& id : Split(*ids, ' ')) {
        if (IsEmptyData(id) || Lists(friends, id) || Lists(FriendRequests, id)) continue;
        FriendRequests.push_back(std::make_shared<FriendUIData>(id, ""));
    }
}

// An unknown ID changes nothing. Erasing one entry is enough, as ReadFriendRequests adds no ID
// twice.
void PlayFabUserData::RemoveFriendRequest(const std::string& PlayFabID) {
    const auto found = FindPlayer(FriendRequests, PlayFabID);
    if (found != FriendRequests.end()) FriendRequests.erase(found);
}

void PlayFabUserData::OnFriendInvitationAccepted(const online::ScriptResult& result) {
    SettleFriendRequest(result, &GameEventsManager::OnAcceptedFriendInvitationButtonTap);
}

void PlayFabUserData::OnFriendInvitationRejected(const online::ScriptResult& result) {
    SettleFriendRequest(result, &GameEventsManager::OnRejectedFriendInvitationButtonTap);
}

void PlayFabUserData::SettleFriendRequest(const online::ScriptResult& result, FriendEvent announcement) {
    const auto reply = TryFromJson<online::InvitationCloudResponse>(result.functionResult, JsonDialect::Plain);
    // After a script error, an unreadable reply or a refusal the request stays in the list and
    // nothing is announced.
    if (result.error || !reply || !reply->success) return;
    RemoveFriendRequest(reply->friendId);
    // The event carries a display name, which takes a second query by the ID from the reply. The
    // request is gone before that query answers, and without account info no event is raised. The
    // member pointer is copied because the answer may come after this method has returned.
    const auto announce = [announcement](const online::CombinedInfo& other) {
        if (other.accountInfo) (*GameEventsManager::Instance().*announcement)(other.accountInfo->displayName);
    };
    session.GetFriendData(reply->friendId, {this, announce});
}

void PlayFabUserData::ReadAcceptedInvitation(const KeyValues& data) {
    // A blank value yields no record, so an invitation that has been emptied does not start its
    // match again.
    const auto accepted = ReadStoredRecord<GameMatchInvite>(data, MATCH_INVITATION_ACCEPTED);
    if (!accepted) return;
    AcceptedMatchInvite = accepted;
    session.ClearPlayerInvites();
    MatchStarters::PlayFriend(accepted->friendID, accepted->roomID);
    CurrentMatchInvites = {};
    RejectedMatchInvites = {};
}

void PlayFabUserData::ReadDeclinedInvitations(const KeyValues& data) {
    const auto declined = ReadStoredRecord<MyMatchInvites>(data, MATCH_INVITATION_DECLINED);
    if (!declined) return;
    std::vector<GameMatchInvite>& rejected = RejectedMatchInvites.matches;
    for (const GameMatchInvite& invite : declined->matches) {
        // Declined invitations pile up over the reads, one entry for each matchID. The first one
        // seen is kept.
        if (FindMatch(RejectedMatchInvites, invite.matchID) == rejected.end()) rejected.push_back(invite);
    }
    // The whole rejected list is applied, not just the new entries. The erasing happens in
    // CurrentMatchInvites, so the list being walked does not change.
    for (const GameMatchInvite& invite : rejected) RemoveCurrentMatch(invite.matchID);
}

void PlayFabUserData::ReadReceivedInvitations(const KeyValues& data) {
    const std::string* const text = FindValue(data, MATCH_INVITATION);
    // A blank value clears the list, while an absent key or an unreadable record leaves it alone.
    // A readable record replaces the list as a whole and is not merged.
    if (text && IsEmptyData(*text)) return ClearAllCurrentMatchInvitations();
    if (const auto received = ReadStoredRecord<MyMatchInvites>(data, MATCH_INVITATION)) CurrentMatchInvites = *received;
}

void PlayFabUserData::RemoveCurrentMatch(const std::string& matchID) {
    const auto found = FindMatch(CurrentMatchInvites, matchID);
    if (found != CurrentMatchInvites.matches.end()) CurrentMatchInvites.matches.erase(found);
}

void PlayFabUserData::ClearAllCurrentMatchInvitations() {
    CurrentMatchInvites.matches.clear();
}

}  // namespace vandoria
