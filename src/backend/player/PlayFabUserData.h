#pragma once

#include "backend/player/PlayerRecords.h"
#include "backend/player/UserDataKeys.h"
#include "platform/base/Event.h"
#include "platform/engine/Texture.h"
#include "platform/online/wire/ScriptArguments.h"

namespace vandoria {

namespace online {
struct ScriptResult;
}

class GameEventsManager;
class PlayFabAuthManager;
struct FriendUIData;

using online::GameMatchInvite;
using online::MyMatchInvites;

/// The player's profile, onboarding flags, match counters, friends and invitations. The session owns it.
///
/// A write that fails is reported by the session and is not tried again.
class PlayFabUserData : public Owner, private UserDataKeys {
public:
    using Friends = std::vector<std::shared_ptr<FriendUIData>>;

    /// The requests and invitations of this first read are dropped; the periodic read brings them again.
    PlayFabUserData(PlayFabAuthManager& session, const online::UserDataResult& result);

    /// Applies the keys that the read holds. An accepted invitation starts the connection to its match.
    void SetData(const online::UserDataResult& result);
    /// Only ever adds friends.
    void SetFriends(const online::FriendsResult& result);

    // These three change this model alone.
    void RemoveFriendRequest(const std::string& PlayFabID);
    void RemoveCurrentMatch(const std::string& matchID);
    void ClearAllCurrentMatchInvitations();

    // Each field changes once its write has succeeded.
    void SubmitAgeAtOnBoarding(int age, Callback<> onSuccess = {});
    void SubmitAcceptTermsAndConditions(Callback<> onSuccess = {});
    void SubmitTutorialComplete(Callback<> callback = {}, Callback<> onError = {});
    void SubmitLinkAccountSkipped(Callback<> onSuccess = {});
    void SubmitRegisteredForPushNotifications(Callback<> onSuccess = {}, Callback<> onError = {});
    void SubmitReferralLink(const std::string& link, Callback<> onSuccess = {}, Callback<> onError = {});
    void AntMedia_SetPlayerStreamingID(const std::string& streamID);

    /// Stores the selected team, then the roster, then the preference "TeamID".
    void SubmitUserTeam(Callback<> onSuccess = {}, ErrorCallback onError = {});
    /// Stores that record and nothing else.
    void SubmitUserTeam(const vandoria::UserTeam& userTeam, Callback<> onSuccess, ErrorCallback onError);
    /// The two fields change only with the next read.
    void SubmitNameAndLastName(const std::string& name, const std::string& lastName, Callback<> onSuccess = {},
                               Callback<> onError = {});
    void SubmitProfilePictureID(const std::string& url, const TexturePtr& texture);

    // Each counts the match at once, and raises the bus event of its name when the count is stored.
    void GameWon(int localGoals, int opponentGoals, const std::string& stadiumName);
    void GameLost(int localGoals, int opponentGoals, const std::string& stadiumName);
    void GameDraw(int localGoals, int opponentGoals, const std::string& stadiumName);
    void GameBotWon(int localGoals, int opponentGoals, const std::string& stadiumName);
    void GameBotLost(int localGoals, int opponentGoals, const std::string& stadiumName);
    void GameBotDraw(int localGoals, int opponentGoals, const std::string& stadiumName);
    int totalMatchPlayed() const;

    // What is typed into the sign-in forms stays in memory.
    void SetEmail(std::string email) { Email = std::move(email); }
    void SetPassword(std::string password) { Password = std::move(password); }
    void SetUsername(std::string name) { UserName = std::move(name); }
    void SetEmailAndPassword(std::string username, std::string password);
    /// Succeeds at once when neither an e-mail nor a password has been typed.
    void LinkEmailAndPassword(const std::string& username, Callback<> success, Callback<> error);

    static bool IsEmptyData(std::string_view text);

    /// The record last stored.
    std::optional<vandoria::UserTeam> UserTeam;
    std::optional<GameMatchInvite> AcceptedMatchInvite;
    MyMatchInvites RejectedMatchInvites;
    MyMatchInvites CurrentMatchInvites;
    std::string ReferralInviteLink;
    Friends friends;
    Friends FriendRequests;

    int AgeAtOnBoarding = 0;
    bool TermsAndConditionsAccepted = false;
    bool TutorialCompleted = false;
    bool LinkAccountSkipped = false;
    bool RegisteredForPushNotifications = false;

    std::string Email;
    std::string Password;
    std::string UserName;
    std::string PlayerName;
    std::string PlayerLastName;
    std::string AntMedia_StreamingID;

    int GamesWon = 0;
    int GamesLost = 0;
    int GamesDraw = 0;
    int GamesBotWon = 0;
    int GamesBotLost = 0;
    int GamesBotDraw = 0;

    Event<> onDataRetrieved;

private:
    using ResultEvent = Event<int, int, const std::string&> GameEventsManager::*;
    using FriendEvent = Event<const std::string&> GameEventsManager::*;

    void ReadProfile(const KeyValues& data);
    void ReadCounters(const KeyValues& data);
    void ReadOnboarding(const KeyValues& data);
    void ReadFriendRequests(const KeyValues& data);
    void ReadAcceptedInvitation(const KeyValues& data);
    void ReadDeclinedInvitations(const KeyValues& data);
    void ReadReceivedInvitations(const KeyValues& data);

    void OnFriendInvitationAccepted(const online::ScriptResult& result);
    void OnFriendInvitationRejected(const online::ScriptResult& result);
    void SettleFriendRequest(const online::ScriptResult& result, FriendEvent announcement);

    void SubmitFlag(const char* key, bool& flag, UserDataPermission permission, Callback<> onSuccess,
                    Callback<> onError = {});
    void SubmitText(const char* key, std::string& field, const std::string& text, Callback<> onSuccess,
                    Callback<> onError);
    void CountMatch(const char* key, int& counter, ResultEvent announcement, int localGoals, int opponentGoals,
                    const std::string& stadiumName);

    PlayFabAuthManager& session;
};

}  // namespace vandoria
