#include "scenes/onboarding/Forms.h"
#include "scenes/onboarding/Onboarding.h"
#include "shell/profile/ProfileCreationPage.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

using namespace Theme;

void AddNameFields(const PageBuilder<ProfileCreationPage>& page, const Node& form) {
    const Box top = form.Row({.gap = 48}).GrowX();
    page->uiFitter = top.Avatar(256);
    const FormField name = AddField(top, "DisplayName", Term("Player name"));
    name.OnChange(page, &ProfileCreationPage::OnDisplayNameChanged);
    name.error.Hidden()->SetText(Term("A name has 4 to 15 characters."));
    page->displaynameInput = name.entry;
    page->nicknameInputFieldFrame = name.frame;
    page->nicknameErrorText = name.error;

    const Box realName = form.Row({.padding = {0, 32, 0, 0}, .gap = 32}).GrowX();
    page->playerNameInput = AddField(realName, "FirstName", Term("First name"), Term("Optional")).entry;
    page->playerLastNameInput = AddField(realName, "LastName", Term("Last name"), Term("Optional")).entry;
}

void BuildProfileCreationPage(const Node& pages) {
    const PageBuilder<ProfileCreationPage> page(pages, "ProfileCreationPage");
    page.Backdrop(Scenery::Day);
    page.Header(Term("Create your profile"));
    AddNameFields(page,
                  AddInterview(page, "happy", Term("Welcome to the club! What name will the crowd be chanting?")));

    const Box actions = page.Actions();
    actions.PrimaryButton("Continue", Term("Continue")).OnClick(page, &ProfileCreationPage::OnSubmitPressed);
}

}  // namespace

void BuildProfileCreationPages(const Node& pages) {
    BuildProfileCreationPage(pages);
}

}  // namespace vandoria
