/*
 * Runs the forms for registering, signing in and resetting a password against the session's auth
 * manager. Each change of an entry is copied to the other forms and judged there too, and each
 * submission judges its own form again before it sends a request. A registration, or a sign-in
 * that brings no custom id, keeps the current session, marks it as linked and shows the target
 * page. A sign-in that brings an id stores it, unlinks the device ids, logs in anew and loads the
 * menu scene instead.
 */
#include "shell/account/MirrowenLoginRegistrationPage.h"

#include <algorithm>

#include "backend/login/StoredCustomId.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/text/Text.h"
#include "shell/forms/StringEvaluator.h"
#include "shell/forms/Verdict.h"

namespace vandoria {
namespace {

// Signing in applies this as well as registering, so a higher number would also keep out players
// whose existing passwords are shorter.
constexpr int kShortestPassword = 8;
constexpr int kMenuSceneIndex = 1;
constexpr char kBadPassword[] = "Please enter a valid password at least 8 character.";
constexpr char kWrongCredentials[] = "Cloud not authenticate";
// Compared with the whole message, so a text that differs by one letter from the service's would
// no longer be shown.
constexpr std::string_view kShownRefusals[] = {"User already registered",
                                               "Unable to validate email address: invalid format",
                                               "Password should be at least 8 characters"};

bool IsAcceptable(const std::string& password) {
    return StringEvaluator::HasMinimumLength(password, kShortestPassword);
}

// The entry being typed in already holds the value and is left alone. The others are set without a
// notification, which would otherwise call the change handlers again.
void Mirror(const std::string& value, std::initializer_list<Ref<TextEntry>> entries) {
    for (const Ref<TextEntry>& entry : entries) {
        if (entry->GetText() != value) entry->SetTextWithoutNotify(value);
    }
}

}  // namespace

void MirrowenLoginRegistrationPage::Open(Page& from, const std::string& returnPage) {
    // Set before the page is shown. Being static, they can be written without an instance at hand,
    // and they hold until the next opening.
    targetpage = skippage = returnPage;
    from.ShowPage("MirrowenLoginPage");
}

void MirrowenLoginRegistrationPage::Show() {
    Page::Show();
    // Every showing starts at signing in, whichever form was left open the last time.
    SwapToSignin();
}

void MirrowenLoginRegistrationPage::SwapToSignin() {
    swapTosignin->SetActive(false);
    swapToSignup->SetActive(true);
}

void MirrowenLoginRegistrationPage::SwapToSignUP() {
    swapTosignin->SetActive(true);
    swapToSignup->SetActive(false);
}

void MirrowenLoginRegistrationPage::OnEmailChange(const std::string& value) {
    Mirror(value, {rmail, lmail, fmail});
    Verdict::ShowForEmail(*rmailfieldimg, *rerrormail, value);
    Verdict::ShowForEmail(*lmailfieldimg, *lerrormail, value);
    // This line also reports a sent link in the good tint, so a bad address has to tint it back.
    if (!Verdict::ShowForEmail(*fmailfieldimg, *ferrormail, value)) Verdict::Tint(*ferrormail, false);
}

void MirrowenLoginRegistrationPage::OnPwdChange(const std::string& value) {
    Mirror(value, {rpassword, lpassword});
    JudgePassword(value);
}

// Marks both forms, because their password entries are mirrored and hold the same text.
void MirrowenLoginRegistrationPage::JudgePassword(const std::string& password) {
    Verdict::Show(*rpwdfieldimg, *rerrorpwd, IsAcceptable(password), kBadPassword);
    Verdict::Show(*lpwdfieldimg, *lerrorpwd, IsAcceptable(password), kBadPassword);
}

// A refusal marks only the form that was submitted. A pass goes on to JudgePassword, so that the
// other form doesn't keep an old complaint about the same password.
bool MirrowenLoginRegistrationPage::AdmitPassword(const std::string& password, Graphic& frame, Text& errorLine) {
    if (!Verdict::Show(frame, errorLine, IsAcceptable(password), kBadPassword)) return false;
    JudgePassword(password);
    return true;
}

void MirrowenLoginRegistrationPage::OnRegister() {
    // The entries are read and judged again here, since the button can be pressed before either of
    // them has ever changed.
    const std::string email = rmail->GetText(), password = rpassword->GetText();
    if (!Verdict::ShowForEmail(*rmailfieldimg, *rerrormail, email)) return;
    if (!AdmitPassword(password, *rpwdfieldimg, *rerrorpwd)) return;

    Log::Info("start register at {}", Time::Now());
    const auto registered = [this] {
        Log::Info("end success register at {}", Time::Now());
        Log::Info("First login with client app!");
        OnRegisterSuccess();
    };
    PlayFabAuthManager::Instance()->RegisterWithSupabase(email, password, {this, registered},
                                                         {this, &MirrowenLoginRegistrationPage::OnRegisterError});
}

void MirrowenLoginRegistrationPage::OnRegisterError(const std::string& message) {
    if (std::ranges::count(kShownRefusals, message) > 0) Verdict::Refuse(*rpwdfieldimg, *rerrorpwd, message);
    Log::Info("end fail register at {}", Time::Now());
}

void MirrowenLoginRegistrationPage::OnSignin() {
    const std::string email = lmail->GetText(), password = lpassword->GetText();
    if (!Verdict::ShowForEmail(*lmailfieldimg, *lerrormail, email)) return;
    if (!AdmitPassword(password, *lpwdfieldimg, *lerrorpwd)) return;

    Log::Info("Start signin at {}", Time::Now());
    PlayFabAuthManager::Instance()->LoginWithSupabase(email, password,
                                                      {this, &MirrowenLoginRegistrationPage::OnCustomId},
                                                      {this, &MirrowenLoginRegistrationPage::OnSigninError});
}

// The ids themselves stay out of the log: either of them opens an account.
void MirrowenLoginRegistrationPage::OnCustomId(const std::string& customId) {
    Log::Info("Custom id retrieved is ");
    Log::Info("Start end success at {}", Time::Now());
    Log::Info("old Custom id retrieved is ");
    // Without an id there is no other account to change to, so the session stays as it is and only
    // gets its mark.
    if (Trim(customId).empty()) {
        Log::Info("First login with client app!");
        return OnSigninSuccess();
    }

    Log::Info("linking Custom ID");
    // Stored ahead of the unlinking, because the callback of that step starts the new login, which
    // has to find this id.
    StoredCustomId::Write(customId);
    Log::Info("Custom id is ");
    PlayFabAuthManager::Instance()->UnlinkDeviceIDS({this, &MirrowenLoginRegistrationPage::LoadGame}, {});
}

void MirrowenLoginRegistrationPage::OnSigninError(const std::string& message) {
    // The service's own text isn't shown: one exact message becomes the complaint about the
    // credentials, and any other becomes the general one.
    const char* const complaint = message == kWrongCredentials ? "Invalid email or password" : "something went wrong";
    Verdict::Refuse(*lpwdfieldimg, *lerrorpwd, complaint);
    Log::Info("Start end fail at {}", Time::Now());
}

void MirrowenLoginRegistrationPage::OnRegisterSuccess() {
    MarkLinked();
}

void MirrowenLoginRegistrationPage::OnSigninSuccess() {
    MarkLinked();
}

// Writes to the login result in memory and sends nothing, so that the pages of this session see
// the link without another login. It needs a login result to be present.
void MirrowenLoginRegistrationPage::MarkLinked() {
    PlayFabAuthManager::Instance()->CurrentLoginResult->payload.readOnlyData[UserDataKeys::EMAIL_LINKED] = "true";
    ShowPage(targetpage);
}

void MirrowenLoginRegistrationPage::LoadGame() {
    // The scene is loaded from the login's callback, so that the menu starts with the new
    // account's session.
    PlayFabAuthManager::Instance()->AnonymousLogin({this, [] { Service<Scenes>().LoadAsync(kMenuSceneIndex); }});
}

void MirrowenLoginRegistrationPage::OnSendResetLink() {
    const std::string email = fmail->GetText();
    if (!StringExtensions::IsValidEmailString(email)) return ShowResetStatus(false, Verdict::kBadEmail);

    // Clears an earlier refusal now, since the outcome arrives later through one of the two
    // callbacks.
    Verdict::Accept(*fmailfieldimg, *ferrormail);
    const auto failed = [this](const std::string& message) { ShowResetStatus(false, message); };
    PlayFabAuthManager::Instance()->ForgotPasswordWithSupabase(
        email, {this, &MirrowenLoginRegistrationPage::OnResetLinkSent}, {this, failed});
}

void MirrowenLoginRegistrationPage::OnResetLinkSent() {
    Log::Info("sent a reset link!");
    ShowResetStatus(true, "Reset link send to your mailbox!");
}

// A bad address, a failed request and a sent link all share this one line, and the tint tells good
// from bad.
void MirrowenLoginRegistrationPage::ShowResetStatus(bool good, const std::string& status) {
    ferrormail->SetText(Term(status));
    Verdict::Tint(*ferrormail, good);
    Verdict::Tint(*fmailfieldimg, good);
}

}  // namespace vandoria
