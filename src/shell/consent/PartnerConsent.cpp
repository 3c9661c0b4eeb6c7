/*
 * Writes the player's answer to a partner team into his private user data, after linking an email
 * address if there is one, and fetches the date of birth for the forms that need it.
 */
#include "shell/consent/PartnerConsent.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"

namespace vandoria {

void PartnerConsent::Store(PartnerConsent answer, Callback<> onSuccess, ErrorCallback onError) {
    const auto text = [](bool granted) { return granted ? "True" : "False"; };
    const KeyValues data{{UserDataKeys::SHARE_CONSENT, text(answer.share)},
                         {UserDataKeys::RECEIVE_CONSENT, text(answer.receive)}};
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    const auto stored = [&session, onSuccess] {
        // Set only after the write has succeeded, so a failed one leaves the question open.
        session.TeamAuthRequested = true;
        onSuccess();
    };
    session.SetUserData(data, UserDataPermission::Private, true, {&session, stored}, onError);
}

void PartnerConsent::StoreWithEmail(PartnerConsent answer, const std::string& email, Callback<> onSuccess,
                                    ErrorCallback onError) {
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    // The lambda copies the answer and both callbacks, because the linking may end after this
    // function has returned. If it fails, no consent is stored.
    session.LinkEmail(email, {&session, [=] { Store(answer, onSuccess, onError); }}, onError);
}

void PartnerConsent::ReadBirthDate(Owner& form, std::string& datestring) {
    // Accepts and ignores any arguments, so it serves both the direct call and the callback of the
    // read.
    const auto take = [&datestring](const auto&...) {
        datestring = PlayFabAuthManager::Instance()->dateOfBirth;
        Log::Info("your birthday is {}", datestring);
    };
    if (!PlayFabAuthManager::Instance()->dateOfBirth.empty()) return take();
    // Emptied so that a date from an earlier showing is not used while the read is under way.
    datestring.clear();
    PlayFabAuthManager::Instance()->GetUserData({}, {&form, take});
}

void PartnerConsent::LogFailure(const BackendError& error) {
    Log::Error("Error {}", error.message);
}

}  // namespace vandoria
