/*
 * Chooses the moment for the consent banner and tells which services the player allows. On waking
 * it waits until he has played a match and is on the dashboard, and then starts the consent
 * client. The answers that come back are kept in `showcmpstatus`, from which the getters read. The
 * advertising client is told separately, through NotifyAnzu.
 */
#include "shell/consent/UsercentricsManager.h"

#include <algorithm>
#include <ctime>

#include "analytics/ads/AdClient.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/services/DeviceInfo.h"
#include "shell/pages/PagesManager.h"

namespace vandoria {
namespace {

constexpr double kPause = 0.5;

// Null until both the session and its user data exist, so the waits below can poll it from the
// start.
const PlayFabUserData* Player() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    return session ? session->UserData.get() : nullptr;
}

bool HasPlayed() {
    return Player() && Player()->totalMatchPlayed() > 0;
}

bool IsOnDashboard() {
    const Ref<PagesManager> pages = PagesManager::IfExists();
    return pages && ContainsIgnoringCase(pages->currentPage, "dashboard");
}

bool CanPassConsent() {
    const AdClient* const client = FindByType<AdClient>();
    return client && client->IsStarted() && Player();
}

/// Takes the player to be born on the 1st of January.
float SecondsLived(int age) {
    // At the age of 20 in 2025, `tm_year` is 125 and the birth falls on 1 January 2005. The result
    // is a float, which near 630 million seconds is exact only to 64 seconds.
    const std::time_t now = std::chrono::system_clock::to_time_t(Service<WallClock>().Now());
    std::tm today{};
    localtime_r(&now, &today);
    std::tm birth{};
    birth.tm_year = today.tm_year - age;
    birth.tm_mday = 1;
    return static_cast<float>(now - timegm(&birth));
}

}  // namespace

void UsercentricsManager::OnAwake() {
    Run(InitializeOnDashboard());
}

Task UsercentricsManager::InitializeOnDashboard() {
    co_await Seconds(kPause);
    co_await Until(HasPlayed);
    co_await Until(IsOnDashboard);
    co_await Seconds(kPause);
    InitializeAll(layout, true);
}

bool UsercentricsManager::GetTemplateState(const std::string& templateID) const {
    const auto consent = std::ranges::find(showcmpstatus.consents, templateID, &ServiceConsent::templateId);
    return consent != showcmpstatus.consents.end() && consent->granted;
}

void UsercentricsManager::InitializeAll(BannerLayout bannerLayout, bool showcmp) {
    layout = bannerLayout;
    Log::Info("[Usercentrics] setting-id:{}", ConsentClient::kSettingsId);
    ConsentClient& client = ConsentClient::Instance();
    client.defaultLanguage = Service<device::DeviceInfo>().systemLanguage;
    // The first call settles whether the banner appears. Once the client is initialised, a later
    // call changes the layout and the language but shows nothing, whatever `showcmp` says.
    if (client.IsInitialized()) return;
    client.Initialize({this, [this, showcmp](const ConsentStatus& status) { OnReady(status, showcmp); }});
}

void UsercentricsManager::OnReady(const ConsentStatus& status, bool showcmp) {
    // Stored before the early returns, so that the getters know the earlier answers even when no
    // banner is shown.
    showcmpstatus = status;
    if (!status.shouldCollectConsent) return Log::Info("[Usercentrics] Consent requested!");
    if (!showcmp) return Log::Info("[Usercentrics]should request Consent!");
    Log::Info("[Usercentrics] Presenting CMP");
    ConsentClient::Instance().ShowFirstLayer(layout, {this, &UsercentricsManager::OnDismissed});
}

void UsercentricsManager::OnDismissed(const ServiceConsents& response) {
    Log::Info("[Usercentrics] response given!");
    showcmpstatus.consents = response;
}

void UsercentricsManager::NotifyAnzu() {
    Log::Info("anzu consent string ");
    // The consent is read now, so the task passes on the answer as it was at this call, however
    // long it waits for the advertising client.
    Run(PassAdvertisingConsent(AnzuEnabled()));
}

Task UsercentricsManager::PassAdvertisingConsent(bool granted) {
    co_await Until(CanPassConsent);
    // CanPassConsent has just found both the client and the player, and nothing is awaited after
    // it, so both can be used without another check.
    AdClient& client = *FindByType<AdClient>();
    client.SetConsent(granted, "");
    // An age of 0 means that none is stored; SecondsLived would take it for a birth on the 1st of
    // January of this year.
    if (const int age = Player()->AgeAtOnBoarding; granted && age != 0) client.SetMetric("dob", SecondsLived(age));
}

}  // namespace vandoria
