/*
 * Turns bus events and direct calls into reports to the `ProgressAnalytics` service. `OnAwake`
 * sets the collection switch from the player's consent and starts `Init`, which waits for the
 * login, attaches the bus handlers once and then opens a session. From there each handler sends a
 * custom event, a numbered tutorial step or a user property. The session object supplies the
 * player's id, level and totals at the moment of the report. The methods for skipping the
 * tutorial, for goals and for hero path results have no bus handler here and act when they are
 * called.
 */
#include "analytics/DevToDevManager.h"

#include "analytics/CustomEvent.h"
#include "analytics/DevToDevInstance.h"
#include "analytics/SocialReports.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/online/analytics/ProgressAnalytics.h"
#include "shell/consent/ConsentClient.h"
#include "shell/core/GameEventsManager.h"
#include "shell/pages/Page.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {
namespace {

using Bus = GameEventsManager;

online::ProgressAnalytics& Client() {
    return Static<online::ProgressAnalytics>();
}

PlayFabAuthManager& Session() {
    return *PlayFabAuthManager::Instance();
}

void ReportHeroPath(const char* name, const online::AnalyticsParameters& parameters = {}) {
    Log::Info("{} analytic send!", name);
    SendCustomEvent(name, parameters);
}

}  // namespace

// `Init` starts whatever the consent is, so the handlers get attached even for a player who has
// refused. The collection switch carries his answer, and it is set before the first session can
// begin.
void DevToDevManager::OnAwake() {
    consented = ConsentClient::IsGranted(ConsentClient::kPlayAnalytics);
    Client().SetCollectionEnabled(consented);
    ConsentClient::Instance().onAnswered.Add(this, &DevToDevManager::FollowConsent);
    Run(Init());
}

// The player's progress is followed only while he allows it, from the moment of his answer; a session that he allows
// later begins as one that he allowed from the start.
void DevToDevManager::FollowConsent() {
    const bool granted = ConsentClient::IsGranted(ConsentClient::kPlayAnalytics);
    Client().SetCollectionEnabled(granted);
    // Only a change from refused to granted starts `Init` again. With `consented` false, a grant
    // runs it; a second grant finds true and does nothing; a refusal stores false below, so the
    // next grant runs it once more.
    if (granted && !std::exchange(consented, true)) Run(Init());
    consented = granted;
}

// Can run many times: at the awakening, after a new grant and on the public restarts. Each run
// initializes the service and starts a session, while the handlers are attached by the first run
// alone.
Task DevToDevManager::Init() {
    co_await Until(PlayFabAuthManager::IsLoggedIn);
    // The flag is tested after the wait, so that of several runs waiting for the same login just
    // one attaches the handlers. Without it, every restart would double each report.
    if (!std::exchange(listening, true)) {
        Bus& bus = *Bus::Instance();
        ListenToOnboarding(bus);
        ListenToTutorial(bus);
        ListenToScreens(bus);
        ListenToMatches(bus);
        ListenToProgression(bus);
        // The social events are shared with the other service, so this callback picks the name
        // that belongs to this one.
        ListenToSocialEvents(bus, *this, [](const SocialReport& names, const online::AnalyticsParameters& parameters) {
            SendCustomEvent(names.progressName, parameters);
        });
    }
    // Nothing from the login on waits again, so the handlers, the keys and the session are all set
    // up in one go. The session comes last, when the keys and the log level are in place.
    DevToDevInstance::Get().Initialize();
    Client().SetLogLevel(online::ProgressAnalytics::LogLevel::Release);
    Client().StartSession();
}

void DevToDevManager::ListenToOnboarding(Bus& bus) {
    bus.OnMirrowenOnboarding.Add(this, &DevToDevManager::OnMirrowenOnBoarding);
    bus.OnPartnerOnboarding.Add(this, [] { SendCustomEvent("OnPartnerOnboarding"); });
    bus.OnConsentRequestCompleted.Add(this, [] { SendCustomEvent("Consent Requested!"); });
    bus.OnAgeAtOnBoardingCompleted.Add(this, &DevToDevManager::OnAgeAtOnBoardingCompleted);
    bus.OnProfileCreatedCompleted.Add(this, &DevToDevManager::OnProfileCreatedCompleted);
    bus.OnDashBoardPage.Add(this, &DevToDevManager::OnDashBoardPageSetForFirstTime);
    bus.OnHeroPathPage.Add(this, &DevToDevManager::OnHeroPathPageShow);
    bus.OnTrainingBattlePage.Add(this, &DevToDevManager::OnTrainingBattlePageShow);
}

void DevToDevManager::ListenToTutorial(Bus& bus) {
    // Makes a handler that reports one fixed step. `number` is captured by value because the
    // handler is called long after this method has returned.
    const auto step = [this](Event<>& event, TutorialStep number) {
        event.Add(this, [number] { Client().ReportTutorialStep(number); });
    };
    bus.OnTutorialStart.Add(this, &DevToDevManager::TutorialStartEvent);
    step(bus.OnGreetingsCompleted, TUTORIAL_GAME_GREETINGS_COMPLETED);
    step(bus.OnMoveCompleted, TUTORIAL_GAME_MOVE_COMPLETED);
    step(bus.OnPassCompleted, TUTORIAL_GAME_PASS_COMPLETED);
    step(bus.OnShootCompleted, TUTORIAL_GAME_SHOOT_COMPLETED);
    step(bus.OnBlockCompleted, TUTORIAL_GAME_BLOCK_COMPLETED);
    step(bus.OnSlideCompleted, TUTORIAL_GAME_SLIDE_COMPLETED);
    step(bus.OnSuperCompleted, TUTORIAL_GAME_SUPER_COMPLETED);
    bus.OnTutorialCompleted.Add(this, &DevToDevManager::OnTutorialCompleted);
    bus.OnTutorialMatchEnd.Add(this, &DevToDevManager::OnTutorialMatchEnd);
}

void DevToDevManager::ListenToScreens(Bus& bus) {
    bus.OnScreenPageChanged.Add(this, [](const Page& page) {
        Log::Info("Page changed to {}", page.Name());
        SendCustomEvent(Bus::SCREENPAGE_CHANGED, {{"ScreenPage_Changed_Name", page.Name()}});
    });
    bus.OnButtonPressed.Add(this, [](const ButtonExt& button) {
        SendCustomEvent(Bus::BUTTON_PRESSED, {{"Button_Pressed_Name", button.Name()}});
    });
    bus.OnShareInvite.Add(this, [](const std::string& body) {
        SendCustomEvent(Bus::SHARE_INVITE, {{"Share_Invite_Text", body}});
    });
}

void DevToDevManager::ListenToMatches(Bus& bus) {
    // Wires one kind of result to its event name and to the matching counter in the player's data.
    // The member pointer only says which field to read; the value is looked up when the match
    // ends, so the handler never holds an old total.
    const auto result = [this](Bus::ResultEvent& event, const char* name, int PlayFabUserData::*counter) {
        event.Add(this, [name, counter](int localGoals, int opponentGoals, const std::string& stadium) {
            SendCustomEvent(
                name, {{"Goals_Local", localGoals}, {"Goals_Opponent", opponentGoals}, {"Stadium_Name", stadium}});
            // The event goes out in any case, but the running total needs loaded player data. The
            // same name serves for the event and for the property.
            if (const auto& data = Session().UserData) Client().SetUserProperty(name, {{"total", (*data).*counter}});
        });
    };
    result(bus.OnGameWon, Bus::GAMES_WON, &PlayFabUserData::GamesWon);
    result(bus.OnGameLost, Bus::GAMES_LOST, &PlayFabUserData::GamesLost);
    result(bus.OnGameDraw, Bus::GAMES_DRAW, &PlayFabUserData::GamesDraw);
    result(bus.OnGameBotWon, Bus::GAMES_BOT_WON, &PlayFabUserData::GamesBotWon);
    result(bus.OnGameBotLost, Bus::GAMES_BOT_LOST, &PlayFabUserData::GamesBotLost);
    result(bus.OnGameBotDraw, Bus::GAMES_BOT_DRAW, &PlayFabUserData::GamesBotDraw);

    const auto impressions = [this](Event<int>& event, const char* name) {
        event.Add(this, [name](int count) { SendCustomEvent(name, {{"COUNT", count}}); });
    };
    impressions(bus.OnTutorialAdsImpressionsCounted, Bus::TUTORIAL_ADS_IMPRESSIONS_COUNT);
    impressions(bus.OnGameAdsImpressionsCounted, Bus::GAME_ADS_IMPRESSIONS_COUNT);
    bus.OnGameStarted.Add(this, [] { SendCustomEvent(Bus::GAME_STARTED); });
}

void DevToDevManager::ListenToProgression(Bus& bus) {
    bus.OnCurrencyValueChanged.Add(this, &DevToDevManager::OnCurrencyValueChanged);
    bus.OnCharacterUpdate.Add(this, &DevToDevManager::OnCardLevelUp);
    bus.OnTrophyRoadUnlock.Add(this, &DevToDevManager::OnTrophyRoadUnlock);
}

void DevToDevManager::OnMirrowenOnBoarding() {
    SendCustomEvent("OnMirrowenOboarding");
}

// Ties the reports to the player's id, then counts the user name step. The id is read from
// `Current` without a test, so the event must come while a player is logged in; the handler is
// attached only after the login.
void DevToDevManager::OnProfileCreatedCompleted() {
    DevToDevInstance::Get().SetUserId(Session().Current.value().playerId);
    OnUserNameSet();
}

void DevToDevManager::OnUserNameSet() {
    Client().ReportTutorialStep(TUTORIAL_USERNAME);
}

void DevToDevManager::OnAgeAtOnBoardingCompleted() {
    Client().ReportTutorialStep(TUTORIAL_AGE_AT_ON_BOARDING);
}

void DevToDevManager::TutorialStartEvent() {
    const auto& data = Session().UserData;
    // A player who repeats a tutorial that he has completed does not enter the funnel again, and
    // neither does one whose data is not loaded.
    if (data && !data->TutorialCompleted) Client().ReportTutorialStep(TUTORIAL_START);
}

// Reports the steps that the player passed over, as though he had played them, and then ends the
// tutorial. The service receives -1, 3, 4, 5, 6 and 9 from the loop, then 10 for the completion, 0
// for the skip and -2 for the end.
void DevToDevManager::SkipTutorial() {
    // Must be set before `OnTutorialCompleted`, because that leads to `OnTutorialEnd`, which reads
    // the flag to add the skip step.
    skipped = true;
    for (const int step :
         {TUTORIAL_START, TUTORIAL_GAME_GREETINGS_COMPLETED, TUTORIAL_GAME_MOVE_COMPLETED, TUTORIAL_GAME_PASS_COMPLETED,
          TUTORIAL_GAME_SHOOT_COMPLETED, TUTORIAL_GAME_SUPER_COMPLETED}) {
        Client().ReportTutorialStep(step);
    }
    OnTutorialCompleted();
}

// Serves both the bus event and `SkipTutorial`, so a skipped tutorial also sends the completion
// step and its result event.
void DevToDevManager::OnTutorialCompleted() {
    Client().ReportTutorialStep(TUTORIAL_GAME_COMPLETED);
    SendCustomEvent(Bus::TUTORIAL_COMPLETE_RESULT);
    OnTutorialEnd();
}

void DevToDevManager::OnTutorialEnd() {
    if (skipped) Client().ReportTutorialStep(TUTORIAL_SKIP);
    Client().ReportTutorialStep(TUTORIAL_END);
}

// The score goes out twice: as an event, and as a property that stays with the player. The two use
// different parameter names for the same numbers.
void DevToDevManager::OnTutorialMatchEnd(int playerScore, int botScore) {
    SendCustomEvent(Bus::TUTORIAL_MATCH_RESULT, {{"Goals_Local", playerScore}, {"Goals_Opponent", botScore}});
    Client().SetUserProperty(Bus::TUTORIAL_MATCH_RESULT, {{"playerScore", playerScore}, {"botScore", botScore}});
}

void DevToDevManager::OnDashBoardPageSetForFirstTime() {
    Client().ReportLevelUp(1);
}

void DevToDevManager::OnHeroPathPageShow() {
    SendCustomEvent("OnHeroPath ", {{"PathStep", Session().heroPath}});
}

void DevToDevManager::OnTrainingBattlePageShow() {
    Log::Info("Hero path update analytic send!");
    SendCustomEvent("OnTrainingBattlePageshow");
}

void DevToDevManager::OnHeroPathMatchWin() {
    ReportHeroPath("HeroPath_Match_Win");
}

void DevToDevManager::OnHeroPathMatchDraw() {
    ReportHeroPath("HeroPath_Match_Draw");
}

void DevToDevManager::OnHeroPathMatchLose() {
    ReportHeroPath("HeroPath_Match_Lose");
}

void DevToDevManager::OnHeroPathLevelPass() {
    ReportHeroPath("HeroPath_LevelPass", {{"Level", Session().level}});
}

void DevToDevManager::LocalScored() {
    SendCustomEvent("Player scored a goal");
}

void DevToDevManager::RemoteScored() {
    SendCustomEvent("Player concede a goal");
}

// The delta goes under the name that fits its sign and the other name gets 0, so both are present
// in every report. A delta of -30 that leaves 70 sends `Current_Amount` 70, `Spent` -30 and
// `Gained` 0; the minus sign is kept. A delta of 0 sends nothing.
void DevToDevManager::OnCurrencyValueChanged(CurrencyType type, int amount, int delta) {
    if (delta == 0) return;
    Log::Info("{} value changed", NameOf(type));
    const bool spent = delta < 0;
    SendCustomEvent(NameOf(type),
                    {{"Current_Amount", amount}, {spent ? "Spent" : "Gained", delta}, {spent ? "Gained" : "Spent", 0}});
}

// The character's display name is itself the event's name, so each character has an event of its
// own and a changed display name starts a new one.
void DevToDevManager::OnCardLevelUp(const std::string& displayName, int level) {
    Log::Info("{} level upgrade to {}", displayName, level);
    SendCustomEvent(displayName, {{"LevelUP", level}});
}

void DevToDevManager::OnTrophyRoadUnlock(const std::string& itemName, int unlockPoint) {
    Log::Info("{} was unlocked at {} trophies", itemName, unlockPoint);
    SendCustomEvent(itemName, {{"unlockPoint", unlockPoint}});
}

}  // namespace vandoria
