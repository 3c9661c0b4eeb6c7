#pragma once

#include "shell/consent/ConsentClient.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

/// Asks for the player's consent once he has played a match and is on the dashboard, and then tells what he allowed.
class UsercentricsManager : public VMSingleton<UsercentricsManager> {
public:
    static constexpr const char* ANZU_TEMPLATE_ID = ConsentClient::kAdvertising.templateId;
    static constexpr const char* FIREBASE_TEMPLATE_ID = ConsentClient::kAudienceAnalytics.templateId;
    static constexpr const char* PLAYFAB_TEMPLATE_ID = ConsentClient::kGameServices.templateId;
    static constexpr const char* DEV_TO_DEV_TEMPLATE_ID = ConsentClient::kPlayAnalytics.templateId;

    bool IsReady() const { return ConsentClient::Instance().IsInitialized(); }
    bool AnzuEnabled() const { return GetTemplateState(ANZU_TEMPLATE_ID); }
    bool DevToDevEnabled() const { return GetTemplateState(DEV_TO_DEV_TEMPLATE_ID); }
    /// False until the consent client is ready, and for a service that it does not know.
    bool GetTemplateState(const std::string& templateID) const;

    /// With `showcmp` the banner is shown, unless it has been answered before.
    void InitializeAll(BannerLayout bannerLayout, bool showcmp);
    /// Passes the consent to the advertising client once that has started, and with it the player's age if he agreed.
    void NotifyAnzu();

    BannerLayout layout = BannerLayout::Sheet;

private:
    void OnAwake() override;
    Task InitializeOnDashboard();
    void OnReady(const ConsentStatus& status, bool showcmp);
    void OnDismissed(const ServiceConsents& response);
    Task PassAdvertisingConsent(bool granted);

    ConsentStatus showcmpstatus;
};

}  // namespace vandoria
