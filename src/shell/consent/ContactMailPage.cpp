/*
 * Takes an email address for an event and grants both partner consents with it. Submitting sends
 * the onboarding data, then links the address to the account, then stores the consents, each step
 * waiting for the one before to succeed. `onSucces` runs after the last of them.
 */
#include "shell/consent/ContactMailPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/text/Text.h"
#include "shell/consent/PartnerConsent.h"
#include "shell/forms/StringEvaluator.h"
#include "shell/forms/Verdict.h"

namespace vandoria {

void ContactMailPage::OnEnable() {
    PartnerConsent::ReadBirthDate(*this, datestring);
}

void ContactMailPage::OnEmailChange(const std::string& value) {
    Verdict::ShowForEmail(*mailfieldimg, *errormail, value);
}

void ContactMailPage::OnSubmit() {
    const std::string email = mail->GetText();
    if (!StringExtensions::IsValidEmailString(email)) return errormail->SetText(Term(Verdict::kBadEmail));
    errormail->SetText("");

    const auto sent = [this, email] {
        // `onSucces` is read when the storing is done, not when the form is sent. A copy of it
        // runs, so the callback may set a new one.
        PartnerConsent::StoreWithEmail({.share = true, .receive = true}, email, {this, [] { Callback<>{onSucces}(); }},
                                       {this, &ContactMailPage::OnError});
    };
    const auto failed = [] { Log::Error("Ouch onboarding data went wrong!"); };
    PlayFabAuthManager::Instance()->SendPlayerOnboardingData(email, {this, sent}, {this, failed});
}

// Serves the linking and the storing alike, since StoreWithEmail hands the same callback to both.
void ContactMailPage::OnError(const BackendError& error) {
    PartnerConsent::LogFailure(error);
    Verdict::Refuse(*mailfieldimg, *errormail,
                    "cod error: " + error.code + "\nsomething went wrong try again in a while");
}

}  // namespace vandoria
