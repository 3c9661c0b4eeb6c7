#include "shell/consent/PrivacyPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "shell/core/GameEventsManager.h"
#include "shell/startup/Routing.h"

namespace vandoria {

void PrivacyPage::SubmitPage() {
    submitCO.Stop();
    submitCO = Run(Submission());
}

Task PrivacyPage::Submission() {
    constexpr float kDelay = 0.5f;
    co_await Seconds(kDelay);
    GameEventsManager::Instance()->OnPartnerOnboarding();
    GameEventsManager::Instance()->OnConsentRequestCompleted();

    const auto accepted = [this] {
        GameEventsManager::Instance()->OnTermsAndConditionsCompleted();
        Routing::EnterTutorialWithTeam(*this);
    };
    PlayFabAuthManager::Instance()->UserData->SubmitAcceptTermsAndConditions({this, accepted});
}

void DidomiGdprPage::Submit() {
    Log::Info("submit called");
}

}  // namespace vandoria
