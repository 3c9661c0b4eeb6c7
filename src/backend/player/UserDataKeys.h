/*
 * Holds the text of each key in one place, so that the code that writes a value and the code that
 * reads it agree on the name. PlayFabUserData inherits these constants privately and can use them
 * unqualified. Changing a text cuts the game off from the values already stored under the old one.
 */
#pragma once

namespace vandoria {

/// The keys under which the backend keeps a player's data.
struct UserDataKeys {
    // Holds a UserTeam record as JSON text.
    static constexpr char USER_TEAM[] = "UserTeam";
    static constexpr char PLAYER_NAME[] = "playerName";
    static constexpr char PLAYER_LAST_NAME[] = "lastName";
    static constexpr char MY_GAME_STATE[] = "myGameState";
    static constexpr char INVITE_REFERRAL_LINK[] = "inviteReferralURL";
    static constexpr char ANTMEDIA_STREAM_ID[] = "antmediaStreamID";

    // The six counters are stored as decimal totals. The spelling of their keys is uneven, with
    // "gameLosts" beside "gameBotLost", and must stay so to match the stored data.
    static constexpr char GAME_WONS[] = "gameWons";
    static constexpr char GAME_LOSTS[] = "gameLosts";
    static constexpr char GAME_DRAWS[] = "gameDraws";
    static constexpr char GAME_BOT_WONS[] = "gameBotWons";
    static constexpr char GAME_BOT_LOST[] = "gameBotLost";
    static constexpr char GAME_BOT_DRAWS[] = "gameBotDraws";

    static constexpr char EXPERIENCE[] = "XP";
    static constexpr char LEVEL[] = "Level";
    static constexpr char HEROPATH[] = "HeroPathV2";
    static constexpr char TROPHYROAD[] = "TrophyRoad";

    static constexpr char PLAYER_AGE_AT_ON_BOARDING[] = "playerAgeAtOnBoarding";
    static constexpr char PLAYER_REGISTERED_FOR_PUSH_NOTIFICATIONS[] = "playerRegisteredForPushNotifications";
    // Flags are stored as "True".
    static constexpr char TERMS_AND_CONDITIONS_ACCEPTED[] = "termsAndConditionsAccepted";
    static constexpr char TUTORIAL_COMPLETED[] = "tutorialCompleted";
    static constexpr char LINK_ACCOUNT_SKIPPED[] = "linkAccountSkipped";
    static constexpr char DATE_OF_BIRTH[] = "dateOfBirth";
    static constexpr char SHARE_CONSENT[] = "ShareConsent";
    static constexpr char RECEIVE_CONSENT[] = "ReceiveConsent";

    // Written by the backend. The client may only empty the three match invitations.
    static constexpr char PRESTIGE[] = "Prestige";
    // A list of player IDs parted by spaces, unlike the three match invitations below, which hold
    // JSON records.
    static constexpr char FRIEND_REQUESTS[] = "invitationReceived";
    static constexpr char MATCH_INVITATION[] = "invitationToPlayReceived";
    static constexpr char MATCH_INVITATION_ACCEPTED[] = "invitationAccepted";
    static constexpr char MATCH_INVITATION_DECLINED[] = "invitationDeclined";

    // Read-only data.
    static constexpr char CONSENT_RECORD[] = "userData";
    static constexpr char EMAIL_LINKED[] = "supabaseLinked";
};

}  // namespace vandoria
