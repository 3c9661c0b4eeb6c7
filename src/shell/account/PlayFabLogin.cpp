/*
 * Logs in to the backend, or registers, with the values that the panel's entries last reported.
 * The first frame fills in a missing title id and then, if an e-mail address is remembered, logs
 * in through the same method as the button. Both requests share one success callback, which stores
 * the address in the preferences and the password in the credential store, then hides the panel.
 */
#include "shell/account/PlayFabLogin.h"

#include "platform/base/Log.h"
#include "platform/device/services/CredentialStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/online/wire/Operations.h"

namespace vandoria {
namespace {

constexpr char kEmailKey[] = "EMAIL";
constexpr char kPasswordKey[] = "PASSWORD";

/// One that an earlier version left in the plain preferences is moved to the credentials.
std::string RememberedPassword() {
    Preferences& preferences = Service<Preferences>();
    device::CredentialStore& credentials = Service<device::CredentialStore>();
    if (preferences.HasKey(kPasswordKey)) {
        // Written before the plain copy is deleted, so that a stop between the two steps doesn't
        // lose the password.
        credentials.Set(kPasswordKey, preferences.GetString(kPasswordKey));
        preferences.DeleteKey(kPasswordKey);
    }
    return credentials.Get(kPasswordKey).value_or("");
}

}  // namespace

void PlayFabLogin::OnFirstFrame() {
    // A reference, so the default goes into the client itself, ahead of the login below.
    std::string& titleId = Service<online::BackendClient>().titleId;
    if (titleId.empty()) titleId = Service<DefaultTitle>().id;

    if (!Service<Preferences>().HasKey(kEmailKey)) return;
    userEmail = Service<Preferences>().GetString(kEmailKey);
    userPassword = RememberedPassword();
    OnClickLogin();
}

void PlayFabLogin::OnClickLogin() {
    Service<online::BackendClient>().LoginWithEmail(
        userEmail, userPassword, Remembering("Congratulations, you made your first successful API call!"), {});
}

void PlayFabLogin::OnRegisterClick() {
    Service<online::BackendClient>().Register({userEmail, userPassword, username},
                                              Remembering("User registered successfully"), {});
}

Callback<const LoginResult&> PlayFabLogin::Remembering(const char* logLine) {
    // The address and password are copied when the request is made, so edits during the wait don't
    // change what is stored.
    return {this, [this, logLine, email = userEmail, password = userPassword](const LoginResult&) {
                Service<device::CredentialStore>().Set(kPasswordKey, password);
                // The address comes last because its key is what makes a later start log in.
                Service<Preferences>().SetString(kEmailKey, email);
                Log::Info("{}", logLine);
                loginPanel->SetActive(false);
            }};
}

}  // namespace vandoria
