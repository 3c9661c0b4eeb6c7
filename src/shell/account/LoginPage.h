#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

/// Takes an e-mail address and a password. It logs nobody in.
class LoginPage : public Page {
public:
    void OnMailChanged(const std::string& value) { email = value; }
    void OnPasswordChanged(const std::string& value) { password = value; }
    void OnSignUpPressed() { ShowPage("EMailSignInPage"); }

    /// Only looks for one "@" and an ending after a dot.
    static bool VerifyEmailAddress(std::string_view address);

    std::string email, password;
};

}  // namespace vandoria
