/*
 * Reports logins, screens, taps, shares, match results and ad income to the `AudienceAnalytics`
 * service. `Init` goes through its checks in order, and only when the Play services and the
 * dependencies are available does `InitializeFirebase` apply the consent and attach the bus
 * handlers. If a check fails, no handler exists and the manager stays silent. The handlers are
 * free functions and lambdas that keep no state, so all of them talk to the one shared client.
 */
#include "analytics/FirebaseManager.h"

#include "analytics/SocialReports.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/device/services/DeviceInfo.h"
#include "shell/consent/ConsentClient.h"
#include "shell/core/GameEventsManager.h"
#include "shell/pages/Page.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {
namespace {

using Audience = online::AudienceAnalytics;

/// Only whole thousands of impressions are paid for.
constexpr int kImpressionsPerBatch = 1000;
constexpr double kDollarsPerBatch = 1.5;

Audience& Client() {
    return Static<Audience>();
}

// Reads the player's id from `Current` without a test, so the event must not be announced before a
// player is logged in.
void ReportProfile() {
    Client().SetUserProperty(Audience::kSignUpMethod, "Playfab");
    Client().SetUserId(PlayFabAuthManager::Instance()->Current.value().playerId);
}

void ReportPage(const Page& page) {
    Client().ReportEvent(Audience::kScreenView,
                         {{Audience::kScreenClass, fmt::format("{} ({})", page.Name(), TypeName(typeid(page)))}});
}

void ReportResult(int localGoals, int opponentGoals, const std::string& stadium) {
    Client().ReportEvent(
        Audience::kLevelEnd,
        {{Audience::kScore, localGoals}, {Audience::kScore, opponentGoals}, {Audience::kLevelName, stadium}});
}

// The integer division drops the incomplete batch: 2500 impressions make 2 batches, reported as
// 3.0 dollars. With 999 the event is still sent, with a value of 0.
void ReportImpressions(int count) {
    const int batches = count / kImpressionsPerBatch;
    Client().ReportEvent(Audience::kAdImpression,
                         {{Audience::kValue, batches * kDollarsPerBatch}, {Audience::kCurrency, "USD"}});
}

/// Screens and taps are counted only while the player allows it, from the moment of his answer.
void FollowConsent(Owner& owner) {
    // Captures nothing, so the consent event can keep its own copy after this function has
    // returned. It runs once at once, for an answer that was given earlier, and again at each new
    // one.
    const auto apply = [] {
        const bool granted = ConsentClient::IsGranted(ConsentClient::kAudienceAnalytics);
        if (granted) Log::Info("Enabling data collection.");
        Client().SetCollectionEnabled(granted);
    };
    apply();
    ConsentClient::Instance().onAnswered.Add(&owner, apply);
}

}  // namespace

bool FirebaseManager::IsPlayServicesAvailable() {
    return Service<device::DeviceInfo>().hasPlayServices;
}

void FirebaseManager::OnAwake() {
    Run(Init());
}

// Lets a frame pass before the checks. Without the Play services it ends before the dependency
// check, so `dependencyStatus` keeps its initial `UnavailableOther`; otherwise the result is
// stored for others to read, even when it is a failure.
Task FirebaseManager::Init() {
    co_await NextFrame();
    if (!IsPlayServicesAvailable()) co_return;

    dependencyStatus = Client().CheckDependencies();
    if (dependencyStatus == Audience::DependencyStatus::Available) co_return InitializeFirebase();
    Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(dependencyStatus));
}

void FirebaseManager::InitializeFirebase() {
    // Comes before the login event, so that the collection switch already follows the player's
    // answer when the first report is made.
    FollowConsent(*this);
    Log::Info("Set user properties.");
    Client().ReportEvent(Audience::kLogin);
    firebaseInitialized = true;

    GameEventsManager& bus = *GameEventsManager::Instance();
    ListenToPlayer(bus);
    ListenToMatches(bus);
    ListenToSocialEvents(bus, *this, [](const SocialReport& names, const online::AnalyticsParameters& parameters) {
        Client().ReportEvent(names.audienceName, parameters);
    });
}

void FirebaseManager::ListenToPlayer(GameEventsManager& bus) {
    bus.OnProfileCreatedCompleted.Add(this, ReportProfile);
    bus.OnScreenPageChanged.Add(this, ReportPage);
    bus.OnButtonPressed.Add(this, [](const ButtonExt& button) {
        Client().ReportEvent(Audience::kSelectItem, {{Audience::kItemName, button.Name()}});
    });
    bus.OnShareInvite.Add(this, [](const std::string& body) {
        Client().ReportEvent(Audience::kShare, {{Audience::kContentType, body}});
    });
}

void FirebaseManager::ListenToMatches(GameEventsManager& bus) {
    // All six outcomes share one handler, so the report carries the goals and the stadium but not
    // which kind of result it was.
    for (GameEventsManager::ResultEvent* result : {&bus.OnGameWon, &bus.OnGameLost, &bus.OnGameDraw, &bus.OnGameBotWon,
                                                   &bus.OnGameBotLost, &bus.OnGameBotDraw}) {
        result->Add(this, ReportResult);
    }
    bus.OnTutorialAdsImpressionsCounted.Add(this, ReportImpressions);
    bus.OnGameAdsImpressionsCounted.Add(this, ReportImpressions);
}

}  // namespace vandoria
