/*
 * Copies one user-data read from the backend into the fields of the player's model. SetData hands
 * the same key-value list to a reader for each group of fields and raises onDataRetrieved last, so
 * its listeners see the whole read applied. A key that is absent from the read leaves its field as
 * it was, which lets a partial read be laid over an earlier one.
 */
#include "backend/player/PlayFabUserData.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {
namespace {

// A blank stored text is taken over as well, so a name that was emptied on the backend is emptied
// here. ReadFilledText keeps the old field in that case.
void ReadText(const KeyValues& data, const char* key, std::string& field) {
    if (const std::string* value = FindValue(data, key)) field = *value;
}

void ReadFilledText(const KeyValues& data, const char* key, std::string& field) {
    if (const std::string* value = FindFilledValue(data, key)) field = *value;
}

// Absent or blank leaves the flag alone. Other text decides it: "True", as SubmitFlag writes it,
// gives true whatever its case, and "1" gives false.
void ReadFlag(const KeyValues& data, const char* key, bool& flag) {
    if (const std::string* value = FindFilledValue(data, key)) flag = EqualsIgnoringCase(Trim(*value), "true");
}

// Only an absent key keeps the counter. With the counter at 7, a stored "12" makes it 12 and a
// stored "abc" makes it 0.
void ReadCounter(const KeyValues& data, const char* key, int& counter) {
    counter = ReadStoredNumber(data, key).value_or(counter);
}

}  // namespace

PlayFabUserData::PlayFabUserData(PlayFabAuthManager& session, const online::UserDataResult& result) : session(session) {
    SetData(result);
    if (session.CloudRequests) {
        session.CloudRequests->onAcceptFriendRequest.Add(this, &PlayFabUserData::OnFriendInvitationAccepted);
        session.CloudRequests->onRejectFriendRequest.Add(this, &PlayFabUserData::OnFriendInvitationRejected);
    }
    CurrentMatchInvites = {};
    RejectedMatchInvites = {};
    FriendRequests.clear();
}

bool PlayFabUserData::IsEmptyData(std::string_view text) {
    return Trim(text).empty();
}

void PlayFabUserData::SetData(const online::UserDataResult& result) {
    ReadProfile(result.data);
    ReadCounters(result.data);
    ReadFriendRequests(result.data);
    // This reader empties both invitation lists when it finds a record, so it runs before the two
    // that fill them. Run later, it would discard what the same read brought.
    ReadAcceptedInvitation(result.data);
    ReadDeclinedInvitations(result.data);
    ReadReceivedInvitations(result.data);
    ReadOnboarding(result.data);
    onDataRetrieved();
}

void PlayFabUserData::ReadProfile(const KeyValues& data) {
    if (const auto team = ReadStoredRecord<vandoria::UserTeam>(data, USER_TEAM)) UserTeam = team;
    ReadText(data, PLAYER_NAME, PlayerName);
    ReadText(data, PLAYER_LAST_NAME, PlayerLastName);
    ReadFilledText(data, INVITE_REFERRAL_LINK, ReferralInviteLink);
    ReadFilledText(data, ANTMEDIA_STREAM_ID, AntMedia_StreamingID);
}

void PlayFabUserData::ReadCounters(const KeyValues& data) {
    ReadCounter(data, GAME_WONS, GamesWon);
    ReadCounter(data, GAME_LOSTS, GamesLost);
    ReadCounter(data, GAME_DRAWS, GamesDraw);
    ReadCounter(data, GAME_BOT_WONS, GamesBotWon);
    ReadCounter(data, GAME_BOT_LOST, GamesBotLost);
    ReadCounter(data, GAME_BOT_DRAWS, GamesBotDraw);
}

void PlayFabUserData::ReadOnboarding(const KeyValues& data) {
    ReadFlag(data, PLAYER_REGISTERED_FOR_PUSH_NOTIFICATIONS, RegisteredForPushNotifications);
    ReadFlag(data, LINK_ACCOUNT_SKIPPED, LinkAccountSkipped);
    ReadFlag(data, TERMS_AND_CONDITIONS_ACCEPTED, TermsAndConditionsAccepted);
    ReadFlag(data, TUTORIAL_COMPLETED, TutorialCompleted);
    // Without this check an absent or blank age would still reach the session, as the old value or
    // as 0, and a date of birth would be derived from it.
    if (FindFilledValue(data, PLAYER_AGE_AT_ON_BOARDING)) {
        ReadCounter(data, PLAYER_AGE_AT_ON_BOARDING, AgeAtOnBoarding);
        session.UpdateDateOfBirthByAge(AgeAtOnBoarding);
    }
}

// The counters go up before their writes finish, so a match whose write is still pending is
// included.
int PlayFabUserData::totalMatchPlayed() const {
    return GamesWon + GamesLost + GamesDraw + GamesBotWon + GamesBotLost + GamesBotDraw;
}

}  // namespace vandoria
