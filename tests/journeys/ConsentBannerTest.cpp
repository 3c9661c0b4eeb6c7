/*
 * Drives the running game through the consent banner and checks what the player's answer does to
 * the advert and analytics switches and to the data given to the advert client. Both tests start
 * with BringUpBanner, answer by tapping, and then read either UsercentricsManager or the client
 * that NotifiedAdClient has just refreshed.
 */
#include "analytics/ads/AdClient.h"
#include "analytics/ads/LiveAdsManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "platform/engine/services/Preferences.h"
#include "shell/consent/UsercentricsManager.h"

namespace vandoria {
namespace {

class ConsentBannerTest : public JourneyTest {
protected:
    /// Reaches the dashboard as a player who has not been asked yet, and has him play a match.
    void BringUpBanner() {
        LaunchAsVeteran();
        // Clearing the stored answers does not raise the banner by itself: three seconds on the
        // dashboard must pass without it, and it is awaited after the bot win below.
        for (const auto& service : ConsentClient::kProcessors) {
            Service<Preferences>().DeleteKey(std::string("Consent.") + service.templateId);
        }
        driver->WaitForPage("DashboardPage");
        driver->Run(3);
        EXPECT_FALSE(driver->CanTap("AcceptAll"));
        PlayFabAuthManager::Instance()->UserData->GameBotWon(1, 0, "CityStadium");
        driver->WaitForControl("AcceptAll");
        driver->Run(1);
    }

    const AdClient& NotifiedAdClient() {
        AdClient& client = *LiveAdsManager::Instance()->androidanzu;
        client.Object().SetActive(true);
        UsercentricsManager::Instance()->NotifyAnzu();
        driver->Run(0.2);
        return client;
    }
};

TEST_F(ConsentBannerTest, AChoiceHoldsAtOnceAndAfterARestart) {
    const auto expectAdvertsOnly = [] {
        EXPECT_TRUE(UsercentricsManager::Instance()->AnzuEnabled());
        EXPECT_FALSE(UsercentricsManager::Instance()->DevToDevEnabled());
    };
    BringUpBanner();
    driver->Tap("Stadium adverts");
    Shoot("consent-banner");
    driver->Tap("SaveChoice");
    driver->Run(0.2);
    expectAdvertsOnly();

    Launch();
    driver->WaitForPage("DashboardPage");
    driver->Run(3);
    EXPECT_FALSE(driver->CanTap("AcceptAll"));
    expectAdvertsOnly();

    constexpr double kYear = 365.25 * 24 * 3600;
    PlayFabAuthManager::Instance()->UserData->AgeAtOnBoarding = 20;
    // The metric is in seconds. A player who gives his age as 20 may be anywhere from 20 up to 21,
    // so the middle is 20.5, and 0.51 accepts 19.99 to 21.01, leaving a few days of slack at each
    // end.
    EXPECT_NEAR(NotifiedAdClient().metrics.at("dob") / kYear, 20.5, 0.51);
}

TEST_F(ConsentBannerTest, ARefusalOverridesTheTicksAndKeepsTheAgeFromAdvertisers) {
    BringUpBanner();
    driver->Tap("Stadium adverts");
    driver->Tap("RefuseAll");
    driver->Run(0.2);
    // The PlayFab processor stays on even after RefuseAll.
    EXPECT_TRUE(UsercentricsManager::Instance()->GetTemplateState(UsercentricsManager::PLAYFAB_TEMPLATE_ID));
    const AdClient& client = NotifiedAdClient();
    EXPECT_FALSE(client.consentGranted);
    EXPECT_TRUE(client.metrics.empty());
}

}  // namespace
}  // namespace vandoria
