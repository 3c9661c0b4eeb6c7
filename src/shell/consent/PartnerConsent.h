#pragma once

#include "backend/Records.h"

namespace vandoria {

/// The player's answer to a partner team, and what the forms that ask for it share.
struct PartnerConsent {
    bool share = false;
    bool receive = false;

    /// Once it is stored, the routing does not ask again.
    static void Store(PartnerConsent answer, Callback<> onSuccess, ErrorCallback onError = {});
    /// Makes `email` the account's contact address first.
    static void StoreWithEmail(PartnerConsent answer, const std::string& email, Callback<> onSuccess,
                               ErrorCallback onError);

    /// Sets `datestring`, a field of `form`, to the session's date of birth, and again after a read if that is empty.
    static void ReadBirthDate(Owner& form, std::string& datestring);
    static void LogFailure(const BackendError& error);
};

}  // namespace vandoria
