/*
 * Judges an e-mail address and a password as they are entered, and keeps each only while it passes
 * its check. Confirming reads those kept values, not the entry fields, hands them to the session's
 * user data and raises the success event once that submission calls back. The frames' starting
 * colours are recorded at creation, so that each showing can undo the tint of an earlier verdict.
 */
#include "shell/account/EMailSignInPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/ui/text/Text.h"
#include "shell/forms/StringEvaluator.h"
#include "shell/forms/Verdict.h"

namespace vandoria {
namespace {

constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 20;
constexpr int kFairLength = 5;
constexpr int kGoodLength = 8;
constexpr int kLeastStrength = 2;

}  // namespace

void EMailSignInPage::OnCreate() {
    emailInputFieldStartColor = emailInputFieldFrame->colour;
    passInputFieldStartColor = passwordInputFieldFrame->colour;
}

void EMailSignInPage::Show() {
    Page::Show();
    emailErrorText->Object().SetActive(false);
    passwordErrorText->Object().SetActive(false);
    emailInputFieldFrame->colour = emailInputFieldStartColor;
    passwordInputFieldFrame->colour = passInputFieldStartColor;
}

void EMailSignInPage::TakeEMailValue(const std::string& inValue) {
    const auto [valid, address] = StringEvaluator::CheckEmail(inValue);
    emailErrorText->Object().SetActive(!valid);
    // A refused address also drops the last good one, so that confirming can't send an address
    // that is no longer in the field.
    currentEmail = valid ? address : "";
    Verdict::Tint(*emailInputFieldFrame, valid);
}

void EMailSignInPage::TakePassValue(const std::string& inValue) {
    const bool valid = StringEvaluator::IsValidString(inValue, kShortestPassword, kLongestPassword);
    Verdict::Show(*passwordInputFieldFrame, *passwordErrorText, valid,
                  "The password should be at least 6 characters and less than 20 characters");
    passwordErrorText->Object().SetActive(true);
    currentPassword = valid ? inValue : "";
}

void EMailSignInPage::ConfirmEMailSignIn() {
    const int strength =
        StringEvaluator::GetStringStrength(currentPassword, kLongestPassword, kFairLength, kGoodLength);
    // Both values are empty until an entry has been judged, and the player can confirm before
    // that.
    if (!StringExtensions::IsValidEmailString(currentEmail) || strength < kLeastStrength) return;

    PlayFabUserData& player = *PlayFabAuthManager::Instance()->UserData;
    player.SetEmail(currentEmail);
    player.SetPassword(currentPassword);
    player.SubmitLinkAccountSkipped({this, [this] { onSigninSuccess(); }});
}

}  // namespace vandoria
