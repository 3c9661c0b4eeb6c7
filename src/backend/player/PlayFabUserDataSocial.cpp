#include "backend/player/PlayFabUserData.h"
#include "backend/session/PlayFabAuthManager.h"

namespace vandoria {
namespace {

auto FindMatch(MyMatchInvites& invites, const std::string& matchID) {
    return std::ranges::find(invites.matches, matchID, &GameMatchInvite::matchID);
}

}  // namespace

void PlayFabUserData::ReadAcceptedInvitation(const KeyValues& data) {
    const auto accepted = ReadStoredRecord<GameMatchInvite>(data, MATCH_INVITATION_ACCEPTED);
    if (!accepted) return;
    AcceptedMatchInvite = accepted;
    session.ClearPlayerInvites();
    CurrentMatchInvites = {};
    RejectedMatchInvites = {};
}

void PlayFabUserData::ReadDeclinedInvitations(const KeyValues& data) {
    const auto declined = ReadStoredRecord<MyMatchInvites>(data, MATCH_INVITATION_DECLINED);
    if (!declined) return;
    std::vector<GameMatchInvite>& rejected = RejectedMatchInvites.matches;
    for (const GameMatchInvite& invite : declined->matches) {
        if (FindMatch(RejectedMatchInvites, invite.matchID) == rejected.end()) rejected.push_back(invite);
    }
    for (const GameMatchInvite& invite : rejected) RemoveCurrentMatch(invite.matchID);
}

void PlayFabUserData::ReadReceivedInvitations(const KeyValues& data) {
    const std::string* const text = FindValue(data, MATCH_INVITATION);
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
