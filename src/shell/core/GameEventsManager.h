#pragma once

#include "backend/economy/CurrencyType.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

class ButtonExt;
class Page;
struct FriendUIData;
struct PlayFabLeaderboardData;

/// The game-wide event bus. Raise with `GameEventsManager::Instance()->OnGameStarted()`.
class GameEventsManager : public VMSingleton<GameEventsManager> {
public:
    // Onboarding.
    Event<> OnTermsAndConditionsCompleted;
    Event<> OnPartnerOnboarding;
    Event<> OnMirrowenOnboarding;
    Event<> OnConsentRequestCompleted;
    Event<> OnAgeAtOnBoardingCompleted;
    Event<> OnAccountLinkedCompleted;
    Event<> OnPermissionsRequested;
    Event<> OnAddressBookAuthorized;
    Event<> OnRegisteredForPushNotificationsCompleted;
    Event<> OnDashBoardPage;
    Event<> OnHeroPathPage;
    Event<> OnTrainingBattlePage;
    Event<> OnProfileCreatedCompleted;

    // The tutorial.
    Event<> OnTutorialStart;
    Event<> OnGreetingsCompleted;
    Event<> OnMoveCompleted;
    Event<> OnPassCompleted;
    Event<> OnShootCompleted;
    Event<> OnBlockCompleted;
    Event<> OnSlideCompleted;
    Event<> OnSuperCompleted;
    Event<> OnTutorialCompleted;
    /// The player's score and the bot's.
    Event<int, int> OnTutorialMatchEnd;
    Event<int> OnTutorialAdsImpressionsCounted;

    // Matches.
    Event<> OnGameStarted;
    Event<> OnLocalGoal;
    Event<> OnRemoteGoal;
    Event<int> OnGameAdsImpressionsCounted;
    /// The local goals, the opponent's goals and the stadium's name; raised once the result is stored.
    using ResultEvent = Event<int, int, const std::string&>;
    ResultEvent OnGameWon;
    ResultEvent OnGameLost;
    ResultEvent OnGameDraw;
    ResultEvent OnGameBotWon;
    ResultEvent OnGameBotLost;
    ResultEvent OnGameBotDraw;

    // Screens.
    Event<Page&> OnScreenPageChanged;
    Event<ButtonExt&> OnButtonPressed;
    /// A notice, or its term.
    Event<const std::string&> OnShowMessage;
    /// The translated result of a card's upgrade.
    Event<const std::string&> OnSoccerUpgradeButtonClick;

    // Connectivity.
    Event<> OnIsInternetFirstConnection;
    Event<> OnIsInternetInactive;
    Event<> OnIsInternetReconnected;
    Event<> OnIsHostReachable;
    Event<> OnIsHostUnreachable;
    Event<> OnLowPingCalculated;
    Event<> OnGoodPingCalculated;
    /// True when the app has lost focus.
    Event<bool> OnAppNewPauseState;

    // Friends and invitations. A text is the friend's name, but for the shared text of `OnShareInvite`.
    Event<const std::string&> OnShareInvite;
    Event<> OnAddressBookSendFriendRequestButtonTap;
    Event<const FriendUIData&> OnAcceptFriendRequestButtonTap;
    Event<const FriendUIData&> OnRejectFriendRequestButtonTap;
    Event<const std::string&> OnSendFriendRequestButtonTap;
    Event<const std::string&> OnAcceptedFriendInvitationButtonTap;
    Event<const std::string&> OnRejectedFriendInvitationButtonTap;
    Event<const std::string&> OnSendMatchRequestButtonTap;
    Event<const std::string&> OnAcceptMatchRequestButtonTap;
    Event<const std::string&> OnRejectMatchRequestButtonTap;
    Event<const std::string&> OnAcceptedMatchInvitationButtonTap;
    Event<const std::string&> OnRejectedMatchInvitationButtonTap;

    // Progression.
    /// The new balance and the change.
    Event<CurrencyType, int, int> OnCurrencyValueChanged;
    Event<const PlayFabLeaderboardData&> OnLeaderboardAdded;
    Event<const PlayFabLeaderboardData&> OnLeaderboardRefreshed;
    /// A card's name and its new level.
    Event<const std::string&, int> OnCharacterUpdate;
    /// The prize and the prestige at which it was unlocked.
    Event<const std::string&, int> OnTrophyRoadUnlock;

    // The names under which analytics reports these.
    static constexpr char TUTORIAL_MATCH_RESULT[] = "TUTORIAL_MATCH_RESULT";
    static constexpr char TUTORIAL_COMPLETE_RESULT[] = "TUTORIAL_COMPLETE_RESULT";
    static constexpr char GAMES_WON[] = "GAMES_WON";
    static constexpr char GAMES_LOST[] = "GAMES_LOST";
    static constexpr char GAMES_DRAW[] = "GAMES_DRAW";
    static constexpr char GAMES_BOT_WON[] = "GAMES_BOT_WON";
    static constexpr char GAMES_BOT_LOST[] = "GAMES_BOT_LOST";
    static constexpr char GAMES_BOT_DRAW[] = "GAMES_BOT_DRAW";
    static constexpr char SCREENPAGE_CHANGED[] = "SCREENPAGE_CHANGED";
    static constexpr char BUTTON_PRESSED[] = "BUTTON_PRESSED";
    static constexpr char SHARE_INVITE[] = "SHARE_INVITE";
    static constexpr char ADDRESSBOOK_SEND_INVITE[] = "SEND_ADDRESSBOOK_FRIEND_INVITE";
    static constexpr char FRIEND_REQUEST_SEND_INVITE[] = "FRIEND_REQUEST_SEND_INVITE";
    static constexpr char FRIEND_REQUEST_ACCEPT_INVITE[] = "FRIEND_REQUEST_ACCEPT_INVITE";
    static constexpr char FRIEND_REQUEST_REJECT_INVITE[] = "FRIEND_REQUEST_REJECT_INVITE";
    static constexpr char FRIEND_INVITATION_ACCEPTED[] = "FRIEND_INVITATION_ACCEPTED";
    static constexpr char FRIEND_INVITATION_REJECTED[] = "FRIEND_INVITATION_REJECTED";
    static constexpr char MATCH_REQUEST_SEND_INVITE[] = "MATCH_REQUEST_SEND_INVITE";
    static constexpr char MATCH_REQUEST_ACCEPT_INVITE[] = "MATCH_REQUEST_ACCEPT_INVITE";
    static constexpr char MATCH_REQUEST_REJECT_INVITE[] = "MATCH_REQUEST_REJECT_INVITE";
    static constexpr char MATCH_INVITATION_ACCEPTED[] = "MATCH_INVITATION_ACCEPTED";
    static constexpr char MATCH_INVITATION_REJECTED[] = "MATCH_INVITATION_REJECTED";
    static constexpr char TUTORIAL_ADS_IMPRESSIONS_COUNT[] = "TUTORIAL_ADS_IMPRESSIONS_COUNT";
    static constexpr char GAME_ADS_IMPRESSIONS_COUNT[] = "GAME_ADS_IMPRESSIONS_COUNT";
    static constexpr char GAME_STARTED[] = "GAME_STARTED";
};

}  // namespace vandoria
