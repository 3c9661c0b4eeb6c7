/*
 * Handles the acceptance of the terms: after a short delay it raises the onboarding events, stores
 * the acceptance, and then chooses the way on. That is the age page if an age is still to be
 * stored, else the tutorial if it has not been completed, else the page that the routing picks.
 */
#include "shell/consent/PrivacyPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "shell/age/AgeCheckPage.h"
#include "shell/core/GameEventsManager.h"
#include "shell/startup/Routing.h"

namespace vandoria {

void PrivacyPage::SubmitPage() {
    // A second tap during the delay stops the first run, so the events are raised and the
    // acceptance is sent once.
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
        // The age that was picked before the terms were opened is the player's answer; the age page then leads on.
        const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
        // An age of 0 means that none is stored yet.
        if (agePage && session.UserData->AgeAtOnBoarding == 0) return agePage->SubmitAge();
        if (!session.UserData->TutorialCompleted) return Routing::EnterTutorialWithTeam(*this);
        Routing::ShowNextPage(*this, session.Current.value_or(AccountInfo()).displayName);
    };
    PlayFabAuthManager::Instance()->UserData->SubmitAcceptTermsAndConditions({this, accepted});
}

void DidomiGdprPage::Submit() {
    Log::Info("submit called");
}

}  // namespace vandoria
