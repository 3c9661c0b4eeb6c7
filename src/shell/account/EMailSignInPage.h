#pragma once

#include "platform/base/Event.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Graphic;
class Text;

/// Checks an e-mail address and a password, and keeps them in memory for the session. It logs nobody in.
class EMailSignInPage : public Page {
public:
    void Show() override;
    void TakeEMailValue(const std::string& inValue);
    void TakePassValue(const std::string& inValue);
    /// Does nothing for a weak password.
    void ConfirmEMailSignIn();

    Ref<Graphic> emailInputFieldFrame, passwordInputFieldFrame;
    Ref<Text> emailErrorText, passwordErrorText;
    Event<> onSigninSuccess;

private:
    void OnCreate() override;

    /// Each is empty while its entry is not valid.
    std::string currentEmail, currentPassword;
    Colour emailInputFieldStartColor{1}, passInputFieldStartColor{1};
};

}  // namespace vandoria
