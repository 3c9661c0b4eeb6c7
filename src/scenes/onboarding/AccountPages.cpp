/*
 * Builds the pages on which a player signs in, registers or just picks a nickname. The pages lead
 * to one another by name, so the name given to a PageBuilder must match the one used in headers
 * and ShowPage calls. Signing in and registering end on the account page: the e-mail and sign-up
 * pages only collect an address and a password and pass them on to it. The nickname page goes
 * round the account page and stores the name before it moves on.
 */
#include "match/connection/PunManager.h"
#include "scenes/onboarding/Forms.h"
#include "scenes/onboarding/Onboarding.h"
#include "shell/account/EMailSignInPage.h"
#include "shell/account/LoginPage.h"
#include "shell/account/MirrowenLoginRegistrationPage.h"
#include "shell/account/SignInOptionsPage.h"
#include "shell/forms/Verdict.h"
#include "shell/profile/NicknamePage.h"

namespace vandoria {
namespace {

using namespace Theme;
using Account = MirrowenLoginRegistrationPage;

// Where the player goes on when he skips the account or has chosen a nickname. It is also handed
// to the account page whenever that is opened from here.
constexpr char kHome[] = "ProfileCreationPage";
// Shared by the page's builder and the links to it, so that they can't drift apart.
constexpr char kAllOptions[] = "AllSignInOptionsPage";

// Takes any Page, so it serves directly as the click handler of different pages and can also be
// called from ContinueOnAccountPage.
void OpenAccountPage(Page& from) {
    Account::Open(from, kHome);
}

/// One of the account page's forms, with a title and buttons of its own.
struct AccountForm {
    // The whole form with its header, fields and actions, so switching this one object shows or
    // hides them together.
    Box view;
    Piece<Shape> fields;
    Box actions;
};

AccountForm AddForm(const PageBuilder<Account>& page, const char* title, const char* mood, const char* line) {
    // Both forms get the same child name, so they can't be told apart by it. The page finds them
    // through the references set by the two callers.
    const Box view = page.Child("Form");
    PageParts::Header(view, Term(title), {&*page, &Account::Skip});
    return {view, AddInterview(view, mood, Term(line)), PageParts::Actions(view)};
}

AccountForm AddSignInForm(const PageBuilder<Account>& page) {
    const AccountForm form = AddForm(page, "Sign in", "happy", "Played before? Sign in, and I'll fetch your squad.");
    // The e-mail fields of all three forms report to the same OnEmailChange, and both password
    // fields to the same OnPwdChange. What stays separate is each form's own widgets, which To
    // hands to the page.
    AddEmailField(form.fields)
        .OnChange(page, &Account::OnEmailChange)
        .To(page->lmail, page->lmailfieldimg, page->lerrormail);
    AddPasswordField(form.fields)
        .OnChange(page, &Account::OnPwdChange)
        .To(page->lpassword, page->lpwdfieldimg, page->lerrorpwd);
    form.actions.SecondaryButton("Skip", Term("Not now"), kRaised).OnClick(page, &Account::Skip);
    form.actions.SecondaryButton("ToSignUp", Term("New account")).OnClick(page, &Account::SwapToSignUP);
    form.actions.PrimaryButton("SignIn", Term("Sign in")).OnClick(page, &Account::OnSignin);
    // The field is named after where its form leads, not after what it shows: this is the sign-in
    // form, with the button to the registration form. The registration form is kept in
    // swapTosignin in the same way.
    page->swapToSignup = form.view.Object();
    return form;
}

void AddRegistrationForm(const PageBuilder<Account>& page) {
    const AccountForm form =
        AddForm(page, "New account", "proud", "With an account, your squad follows you to any device.");
    AddEmailField(form.fields)
        .OnChange(page, &Account::OnEmailChange)
        .To(page->rmail, page->rmailfieldimg, page->rerrormail);
    AddPasswordField(form.fields)
        .OnChange(page, &Account::OnPwdChange)
        .To(page->rpassword, page->rpwdfieldimg, page->rerrorpwd);
    form.actions.SecondaryButton("ToSignIn", Term("I have an account")).OnClick(page, &Account::SwapToSignin);
    form.actions.PrimaryButton("Register", Term("Register")).OnClick(page, &Account::OnRegister);
    page->swapTosignin = form.view.Object();
}

// Needs the finished sign-in form, because the button that opens this dialog is added below that
// form's fields.
void AddResetForm(const PageBuilder<Account>& page, const AccountForm& signIn) {
    const Dialog dialog = AddDialog(page, "ResetForm", Term("Forgot your password?"));
    dialog.panel.Sentence(Term("We'll send you a link to choose a new one."), 34, kSoftText);
    AddEmailField(dialog.panel)
        .OnChange(page, &Account::OnEmailChange)
        .To(page->fmail, page->fmailfieldimg, page->ferrormail);
    dialog.panel.PrimaryButton("SendLink", Term("Send link")).Width(400).OnClick(page, &Account::OnSendResetLink);
    // The capture binds to the dialog's scene object and not to the local variable dialog, which
    // is gone by the time of a click. The opening button below does the same.
    dialog.close.OnClick(page, [&view = dialog.view.Object()](Page&) { view.SetActive(false); });
    signIn.fields.SecondaryButton("Forgot", Term("Forgot password?"), kRaised)
        .Width(560)
        .OnClick(page, [&view = dialog.view.Object()](Page&) { view.SetActive(true); });
}

void BuildAccountPage(const Node& pages) {
    const PageBuilder<Account> page(pages, "MirrowenLoginPage");
    page.Backdrop(Scenery::Night);
    const AccountForm signIn = AddSignInForm(page);
    AddRegistrationForm(page);
    AddResetForm(page, signIn);
}

void BuildSignInOptionsPage(const Node& pages) {
    const PageBuilder<SignInOptionsPage> page(pages, "SignInOptionsPage");
    page.Backdrop(Scenery::Night);
    page.Header(Term("Your account"), kHome);
    const Piece<Shape> form =
        AddInterview(page, "proud", Term("An account keeps your squad safe. It can wait, if you're in a hurry."));
    form.Picture(Art("brand/logo")).Size(720, 224);
    AddField(form, "Nickname", Term("Nickname"), Term("Optional"))
        .OnChange(page, &SignInOptionsPage::OnNicknameChanged);

    const Box actions = page.Actions();
    // One click has two handlers: OnSkipped tells the page about the choice, and ShowPage leaves
    // for the next page.
    actions.SecondaryButton("Skip", Term("Not now"), kRaised)
        .OnClick(page, &SignInOptionsPage::OnSkipped)
        .OnClick(page, &Page::ShowPage, kHome);
    actions.SecondaryButton("MoreOptions", Term("More options")).OnClick(page, &Page::ShowPage, kAllOptions);
    actions.PrimaryButton("SignIn", Term("Sign in")).OnClick(page, OpenAccountPage);
}

void BuildAllSignInOptionsPage(const Node& pages) {
    const PageBuilder<AllSignInOptionsPage> page(pages, kAllOptions);
    page.Backdrop(Scenery::Night);
    page.Header(Term("Ways to sign in"), "SignInOptionsPage");
    const Piece<Shape> list =
        page.Content().Panel().Width(960).At(Anchor::kCentre).AsColumn({.padding = 48, .gap = 32});
    page->optionsContainer = list.Frame();
    list.Picture(Art("brand/logo")).Size(640, 200);
    AddOption(list, "Account", Icons::kBall, Term("Game account"), kAction).OnClick(page, OpenAccountPage);
    AddOption(list, "Email", Icons::kMail, Term("E-mail")).OnClick(page, &Page::ShowPage, "LoginPage");
    AddOption(list, "Guest", Icons::kUser, Term("Just a nickname")).OnClick(page, &Page::ShowPage, "NicknamePage");
}

/// Only the account page can log in, so what was typed here is carried over to it.
void ContinueOnAccountPage(Page& from, const std::string& email, const std::string& password) {
    // The account page is normally hidden while another page is in use, so the search has to
    // include inactive objects. The result is used without a check, which requires that
    // BuildAccountPage has run before.
    Account& account = *FindByType<Account>(Inactive::Include);
    // These are the handlers that the account page's own fields call, so it receives the values as
    // if they had been typed there. They run before the page opens.
    account.OnEmailChange(email);
    account.OnPwdChange(password);
    OpenAccountPage(from);
}

void BuildLoginPage(const Node& pages) {
    const PageBuilder<LoginPage> page(pages, "LoginPage");
    page.Backdrop(Scenery::Night);
    page.Header(Term("E-mail"), kAllOptions);
    const Piece<Shape> form = AddInterview(page, "stern", Term("Members only past this gate. Who goes there?"));
    AddEmailField(form).OnChange(page, &LoginPage::OnMailChanged);
    AddPasswordField(form).OnChange(page, &LoginPage::OnPasswordChanged);

    const Box actions = page.Actions();
    actions.SecondaryButton("SignUp", Term("Sign up")).OnClick(page, &LoginPage::OnSignUpPressed);
    // The address and password are read from the page at the click, so they are the latest ones
    // typed and not those from when the page was built.
    actions.PrimaryButton("Continue", Term("Continue")).OnClick(page, [](LoginPage& login) {
        ContinueOnAccountPage(login, login.email, login.password);
    });
}

void BuildEMailSignInPage(const Node& pages) {
    const PageBuilder<EMailSignInPage> page(pages, "EMailSignInPage");
    page.Backdrop(Scenery::Night);
    page.Header(Term("Sign up"), "LoginPage");
    const Piece<Shape> form =
        AddInterview(page, "stern", Term("A password is like a defence: mix it up, and leave no gaps."));
    // The field is kept in a variable because its frame and error line go to the page and its
    // entry is read again after a successful sign-up.
    const FormField email = AddEmailField(form).OnChange(page, &EMailSignInPage::TakeEMailValue);
    // The wording for a bad address is set once here, whereas the password's error line gets no
    // text at this point.
    email.error->SetText(Term(Verdict::kBadEmail));
    page->emailInputFieldFrame = email.frame;
    page->emailErrorText = email.error;
    const FormField password = AddPasswordField(form).OnChange(page, &EMailSignInPage::TakePassValue);
    page->passwordInputFieldFrame = password.frame;
    page->passwordErrorText = password.error;

    page.Actions().PrimaryButton("Continue", Term("Continue")).OnClick(page, &EMailSignInPage::ConfirmEMailSignIn);
    // The captured references point to the page and the entries in the scene, not to this
    // function's locals, so they still hold when the event fires. The texts are read only then.
    page->onSigninSuccess.Add(&*page, [&from = *page, &address = *email.entry, &secret = *password.entry] {
        ContinueOnAccountPage(from, address.GetText(), secret.GetText());
        // Does what the "New account" button does, as a player who comes from the sign-up page
        // wants to register and not to sign in.
        FindByType<Account>(Inactive::Include)->SwapToSignUP();
    });
}

void BuildNicknamePage(const Node& pages) {
    const PageBuilder<NicknamePage> page(pages, "NicknamePage");
    page.Backdrop(Scenery::Night);
    page.Header(Term("Nickname"), kAllOptions);
    const Piece<Shape> form = AddInterview(page, "happy", Term("What do they call you in the dressing room?"));
    // The chain yields the whole field, of which the page keeps only the entry. The Continue
    // handler below reads the nickname from it.
    page->nicknameField = AddField(form, "Nickname", Term("Nickname"), Term("At least 3 characters"))
                              .OnChange(page, &NicknamePage::OnNicknameChanged)
                              .entry;
    page->Submit = page.Actions().PrimaryButton("Continue", Term("Continue")).OnClick(page, [](NicknamePage& named) {
        // Stored before the page changes, and taken from the entry at the click.
        PunManager::Instance()->SetLastUsername(named.nicknameField->GetText());
        named.ShowPage(kHome);
    });
}

}  // namespace

// The account page is looked up by the other pages only on a click, when all six have been built,
// so their order here doesn't matter for that.
void BuildAccountPages(const Node& pages) {
    BuildAccountPage(pages);
    BuildSignInOptionsPage(pages);
    BuildAllSignInOptionsPage(pages);
    BuildLoginPage(pages);
    BuildEMailSignInPage(pages);
    BuildNicknamePage(pages);
}

}  // namespace vandoria
