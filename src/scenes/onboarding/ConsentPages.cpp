#include "scenes/onboarding/Forms.h"
#include "scenes/onboarding/Onboarding.h"
#include "shell/age/AgeCheckPage.h"

namespace vandoria {
namespace {

using namespace Theme;

void BuildAgeCheckPage(const Node& pages) {
    const PageBuilder<AgeCheckPage> page(pages, "AgeCheckPage");
    page.Backdrop(Scenery::Day);
    page.Header(Term("How old are you?"));
    const Piece<Shape> form = AddInterview(page, "stern", Term("One more thing for the team sheet, then we train."));
    page->ageDropdown = AddChoice(form, "Age", Term("Your age"));
    form.Sentence(Term("Nobody else sees it. You must be at least 13 to play."), 32, kSoftText).Height(96);

    const Box actions = page.Actions();
    actions.PrimaryButton("Continue", Term("Kick off")).OnClick(page, &AgeCheckPage::SubmitAge);
}

}  // namespace

void BuildConsentPages(const Node& pages) {
    BuildAgeCheckPage(pages);
}

}  // namespace vandoria
