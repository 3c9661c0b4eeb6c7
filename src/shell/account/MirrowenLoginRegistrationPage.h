#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

class Graphic;
class Text;
class TextEntry;

/// Registers an e-mail address and a password, signs in with them, or asks for a link to reset the password.
/// Its three forms, whose fields begin with r, l and f, mirror each other's entries.
class MirrowenLoginRegistrationPage : public Page {
public:
    /// Where the player goes when he is signed in, and when he skips. The opener sets both.
    static inline std::string targetpage, skippage;

    /// Shows this page, which leads to `returnPage` either way.
    static void Open(Page& from, const std::string& returnPage);

    void Show() override;
    void SwapToSignin();
    void SwapToSignUP();
    void Skip() { ShowPage(skippage); }

    void OnEmailChange(const std::string& value);
    void OnPwdChange(const std::string& value);
    void OnRegister();
    /// Signing in to another game account ends the session and starts over with that one.
    void OnSignin();
    void OnSendResetLink();
    /// These two mark the account as linked for this session, and go on to `targetpage`.
    void OnRegisterSuccess();
    void OnSigninSuccess();

    Ref<TextEntry> rmail, lmail, fmail, rpassword, lpassword;
    Ref<Graphic> rmailfieldimg, lmailfieldimg, fmailfieldimg, rpwdfieldimg, lpwdfieldimg;
    Ref<Text> rerrormail, lerrormail, ferrormail, rerrorpwd, lerrorpwd;
    /// Each holds the link to the other form, and exactly one is active.
    Ref<SceneObject> swapTosignin, swapToSignup;

private:
    void JudgePassword(const std::string& password);
    bool AdmitPassword(const std::string& password, Graphic& frame, Text& errorLine);
    void OnRegisterError(const std::string& message);
    void OnCustomId(const std::string& customId);
    void OnSigninError(const std::string& message);
    void MarkLinked();
    void OnResetLinkSent();
    void ShowResetStatus(bool good, const std::string& status);
    void LoadGame();
};

}  // namespace vandoria
