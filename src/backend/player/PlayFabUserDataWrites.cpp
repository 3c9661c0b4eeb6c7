/*
 * Sends the player's changes to the backend through the session and brings the fields of the model
 * up to date. Flags, texts and the age wait for the write to succeed, whereas the match counters
 * and the team record change before it is sent. The small public methods mostly pick a key, a
 * field and a permission and leave the work to SubmitFlag, SubmitText or CountMatch. The same keys
 * are used by the readers, so what is written here comes back with a later read.
 */
#include "backend/player/PlayFabUserData.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/IndentedJson.h"
#include "shell/core/GameEventsManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {

using enum online::UserDataPermission;

void PlayFabUserData::SubmitAgeAtOnBoarding(int age, Callback<> onSuccess) {
    // The age and the callback are copied, since the reply may arrive after this method has
    // returned.
    const auto stored = [this, age, onSuccess] {
        AgeAtOnBoarding = age;
        onSuccess();
    };
    session.SetUserData({{PLAYER_AGE_AT_ON_BOARDING, std::to_string(age)}}, Private, true, {this, stored});
}

void PlayFabUserData::SubmitAcceptTermsAndConditions(Callback<> onSuccess) {
    SubmitFlag(TERMS_AND_CONDITIONS_ACCEPTED, TermsAndConditionsAccepted, Private, onSuccess);
}

void PlayFabUserData::SubmitTutorialComplete(Callback<> callback, Callback<> onError) {
    SubmitFlag(TUTORIAL_COMPLETED, TutorialCompleted, Public, callback, onError);
}

void PlayFabUserData::SubmitLinkAccountSkipped(Callback<> onSuccess) {
    SubmitFlag(LINK_ACCOUNT_SKIPPED, LinkAccountSkipped, Public, onSuccess);
}

void PlayFabUserData::SubmitRegisteredForPushNotifications(Callback<> onSuccess, Callback<> onError) {
    SubmitFlag(PLAYER_REGISTERED_FOR_PUSH_NOTIFICATIONS, RegisteredForPushNotifications, Private, onSuccess, onError);
}

// Flags can only be switched on here. The flag is captured by reference and set when the write
// succeeds, so it has to be a member of this object; a local variable would be gone by then.
// ReadFlag understands the stored "True" because it ignores case.
void PlayFabUserData::SubmitFlag(const char* key, bool& flag, UserDataPermission permission, Callback<> onSuccess,
                                 Callback<> onError) {
    const auto stored = [&flag, onSuccess] {
        flag = true;
        onSuccess();
    };
    session.SetUserData({{key, "True"}}, permission, false, {this, stored}, IgnoringReason(onError));
}

void PlayFabUserData::SubmitReferralLink(const std::string& link, Callback<> onSuccess, Callback<> onError) {
    SubmitText(INVITE_REFERRAL_LINK, ReferralInviteLink, link, onSuccess, onError);
}

void PlayFabUserData::AntMedia_SetPlayerStreamingID(const std::string& streamID) {
    SubmitText(ANTMEDIA_STREAM_ID, AntMedia_StreamingID, streamID, {}, {});
}

// As in SubmitFlag, the field must be a member, because the reference is used after the return.
// The text is copied for the same reason. Until the write succeeds the field keeps its old text.
void PlayFabUserData::SubmitText(const char* key, std::string& field, const std::string& text, Callback<> onSuccess,
                                 Callback<> onError) {
    const auto stored = [&field, text, onSuccess] {
        field = text;
        onSuccess();
    };
    session.SetUserData({{key, text}}, Private, false, {this, stored}, IgnoringReason(onError));
}

void PlayFabUserData::SubmitUserTeam(Callback<> onSuccess, ErrorCallback onError) {
    // StoreRoster's failure callback brings no reason, so one is made up for callers who expect an
    // error with a code. It is built first because the next step captures it.
    const Callback<> failed(this,
                            [onError] { onError({.code = "RosterError", .message = "the roster was not stored"}); });
    // The roster is stored only after the team record has been written. If the roster then fails,
    // the team record stays stored, and the caller gets "RosterError" in place of success.
    const auto stored = [onSuccess, failed] { GlobalGameManager::Instance()->StoreRoster(onSuccess, failed); };
    SubmitUserTeam(GlobalGameManager::Instance()->team, {this, stored}, onError);
}

void PlayFabUserData::SubmitUserTeam(const vandoria::UserTeam& userTeam, Callback<> onSuccess, ErrorCallback onError) {
    // The record changes before the write is sent, so it keeps the new choice even when the write
    // fails.
    UserTeam = userTeam;
    session.SetUserData({{USER_TEAM, ToPlainJson(userTeam)}}, Public, false, onSuccess, onError);
}

void PlayFabUserData::SubmitNameAndLastName(const std::string& name, const std::string& lastName, Callback<> onSuccess,
                                            Callback<> onError) {
    // Both names travel in a single write, so one callback answers for the two of them.
    session.SetUserData({{PLAYER_NAME, name}, {PLAYER_LAST_NAME, lastName}}, Public, true, onSuccess,
                        IgnoringReason(onError));
}

void PlayFabUserData::SubmitProfilePictureID(const std::string& url, const TexturePtr&) {
    session.UpdateAvatarUrl(url);
}

// Here and in the five methods below, the key, the counter and the event must belong to the same
// outcome. CountMatch cannot notice a mixed-up set.
void PlayFabUserData::GameWon(int localGoals, int opponentGoals, const std::string& stadiumName) {
    CountMatch(GAME_WONS, GamesWon, &GameEventsManager::OnGameWon, localGoals, opponentGoals, stadiumName);
}

void PlayFabUserData::GameLost(int localGoals, int opponentGoals, const std::string& stadiumName) {
    CountMatch(GAME_LOSTS, GamesLost, &GameEventsManager::OnGameLost, localGoals, opponentGoals, stadiumName);
}

void PlayFabUserData::GameDraw(int localGoals, int opponentGoals, const std::string& stadiumName) {
    CountMatch(GAME_DRAWS, GamesDraw, &GameEventsManager::OnGameDraw, localGoals, opponentGoals, stadiumName);
}

void PlayFabUserData::GameBotWon(int localGoals, int opponentGoals, const std::string& stadiumName) {
    CountMatch(GAME_BOT_WONS, GamesBotWon, &GameEventsManager::OnGameBotWon, localGoals, opponentGoals, stadiumName);
}

void PlayFabUserData::GameBotLost(int localGoals, int opponentGoals, const std::string& stadiumName) {
    CountMatch(GAME_BOT_LOST, GamesBotLost, &GameEventsManager::OnGameBotLost, localGoals, opponentGoals, stadiumName);
}

void PlayFabUserData::GameBotDraw(int localGoals, int opponentGoals, const std::string& stadiumName) {
    CountMatch(GAME_BOT_DRAWS, GamesBotDraw, &GameEventsManager::OnGameBotDraw, localGoals, opponentGoals, stadiumName);
}

void PlayFabUserData::CountMatch(const char* key, int& counter, ResultEvent announcement, int localGoals,
                                 int opponentGoals, const std::string& stadiumName) {
    // The goals, the stadium name and the event pointer are captured by value, as the caller's
    // string may no longer exist when the reply comes. No event is raised if the write fails.
    const auto stored = [=] { (*GameEventsManager::Instance().*announcement)(localGoals, opponentGoals, stadiumName); };
    // The counter is raised first and its new total is sent. With 4 wins stored, a win sends "5",
    // and another win before the reply sends "6"; counting only on success would send "5" twice.
    // After a failed write the next one carries the missed match too, because it sends the total
    // and not a difference.
    session.SetUserData({{key, std::to_string(++counter)}}, Public, false, {this, stored});
}

void PlayFabUserData::SetEmailAndPassword(std::string username, std::string password) {
    UserName = std::move(username);
    Password = std::move(password);
}

void PlayFabUserData::LinkEmailAndPassword(const std::string& username, Callback<> success, Callback<> error) {
    // Both have to be empty for this shortcut. With only one of them typed, the link is still
    // attempted.
    if (Email.empty() && Password.empty()) return success();
    session.LinkEmail(Email, Password, username, success, error);
}

}  // namespace vandoria
