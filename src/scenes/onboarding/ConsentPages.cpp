/*
 * Builds the pages that ask for a player's age, birth date and consent, those that explain the
 * terms and the use of data, and the dialog for a contact address. The age page leads to the
 * terms, the terms to the data page, and each of these leads back by its header. The birth date
 * and consent pages are for partner clubs and share a header whose back button depends on the
 * player's level. Answers go from the widgets straight to the methods of their page, which holds
 * references to the fields and error lines.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "scenes/onboarding/Forms.h"
#include "scenes/onboarding/Onboarding.h"
#include "shell/age/AgeCheckPage.h"
#include "shell/age/BirthdayPage.h"
#include "shell/consent/ContactMailPage.h"
#include "shell/consent/PrivacyPage.h"
#include "shell/consent/TeamConsentPage.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {
namespace {

using namespace Theme;

// Returns the page because the privacy page keeps a reference to it.
Ref<AgeCheckPage> BuildAgeCheckPage(const Node& pages) {
    const PageBuilder<AgeCheckPage> page(pages, "AgeCheckPage");
    page.Backdrop(Scenery::Day);
    // No target is given for going back, unlike on the other pages here: the player has to answer
    // or read the terms.
    page.Header(Term("How old are you?"));
    const Piece<Shape> form = AddInterview(page, "stern", Term("One more thing for the team sheet, then we train."));
    page->ageDropdown = AddChoice(form, "Age", Term("Your age"));
    form.Sentence(Term("Nobody else sees it. You must be at least 13 to play."), 32, kSoftText).Height(96);

    const Box actions = page.Actions();
    actions.SecondaryButton("Privacy", Term("Terms and privacy"), kRaised)
        .OnClick(page, &Page::ShowPage, "PrivacyPage");
    actions.PrimaryButton("Continue", Term("Kick off")).OnClick(page, &AgeCheckPage::SubmitAge);
    return &*page;
}

/// A newcomer has nowhere to go back to.
class ShownToGraduates : public Component {
public:
    explicit ShownToGraduates(SceneObject& widget) : widget(widget) {}

private:
    // Checked again each time the page is enabled, so a player who was at level 0 finds the button
    // hidden, and finds it shown once he returns at level 1.
    void OnEnable() override { widget->SetActive(PlayFabAuthManager::Instance()->level > 0); }

    // The object to show or hide, which is not the one that carries this component.
    Ref<SceneObject> widget;
};

template <class T>
void AddPartnerHeader(const PageBuilder<T>& page, const char* title) {
    page.Backdrop(Scenery::Sunset);
    // The component goes on the page and not on the back button, since a button that is switched
    // off could not switch itself on again. The header must have a child named "Back", as the
    // result of the search is used directly. The word template is required because the type of
    // page depends on T.
    page.template With<ShownToGraduates>(*page.Header(Term(title), "PlayWithStarsPage").Object().FindChild("Back"));
}

void BuildBirthdayPage(const Node& pages) {
    const PageBuilder<BirthdayPage> page(pages, "DateOfBirthPage");
    AddPartnerHeader(page, "When were you born?");
    const Piece<Shape> form =
        AddInterview(page, "proud", Term("A partner club has its eye on you! They need your date of birth."));
    const Box date = form.Row({.gap = 24}).GrowX();
    page->dayDD = AddChoice(date, "Day", Term("Day"));
    page->monthDD = AddChoice(date, "Month", Term("Month"), 1.6f);
    page->yearDD = AddChoice(date, "Year", Term("Year"), 1.2f);
    // The listeners are added after all three lists are stored on the page, so a handler for one
    // part of the date can count on the other two being there.
    page->dayDD->onValueChanged.Add(&*page, &BirthdayPage::OnDayChanged);
    page->monthDD->onValueChanged.Add(&*page, &BirthdayPage::OnMonthChanged);
    page->yearDD->onValueChanged.Add(&*page, &BirthdayPage::OnYearChanged);
    page->errordate = AddErrorLine(form);
    form.Sentence(Term("Other players never see it."), 32, kSoftText).Height(56);
    page.Actions().PrimaryButton("Continue", Term("Continue")).OnClick(page, &BirthdayPage::OnSubmit);
}

void BuildTeamConsentPage(const Node& pages) {
    using Consent = TeamConsentPage;
    const PageBuilder<Consent> page(pages, "ConsentToDataPage");
    AddPartnerHeader(page, "Your consent");
    const Piece<Shape> form =
        AddInterview(page, "happy", Term("[TeamTag] would like to know you. Both boxes are up to you."));
    const Box names = form.Row({.gap = 32}).GrowX();
    // The three fields work alike: each change goes to the page, and To gives the page the field's
    // own widgets, so that an error can be shown at the field it concerns.
    AddField(names, "FirstName", Term("First name"))
        .OnChange(page, &Consent::OnNameChange)
        .To(page->firstname, page->namefieldimg, page->errorname);
    AddField(names, "LastName", Term("Last name"))
        .OnChange(page, &Consent::OnSecondChange)
        .To(page->secondname, page->secondnamefieldimg, page->errorsname);
    AddEmailField(form).OnChange(page, &Consent::OnEmailChange).To(page->mail, page->mailfieldimg, page->errormail);

    page->first = form.Checkbox("Share", Term("Share my name, birth date and address with [TeamTag]")).GrowX();
    page->second = form.Checkbox("Receive", Term("[TeamTag] may send me news and offers")).GrowX();
    // Locked at first, so the player has to begin with the box about sharing. That box reports its
    // changes to OnFirstToggleChange, while this one has no listener here and is reached through
    // the page's reference.
    page->second->SetInteractable(false);
    page->first->onValueChanged.Add(&*page, &Consent::OnFirstToggleChange);
    page.Actions().PrimaryButton("Continue", Term("Continue")).OnClick(page, &Consent::OnSubmit);
}

// Adds the paragraphs in the order given. The callers pass keys such as "TermsStored" and not the
// English wording used elsewhere, so each key needs its text among the terms.
void AddParagraphs(const Node& panel, std::initializer_list<const char*> terms) {
    for (const char* term : terms) panel.Sentence(Term(term), 34).Aligned(Align::Start).GrowX();
}

void BuildPrivacyPage(const Node& pages, const Ref<AgeCheckPage>& agePage) {
    const PageBuilder<PrivacyPage> page(pages, "PrivacyPage");
    // Lets the privacy page work with the age page directly, beside the links by name.
    page->agePage = agePage;
    page.Backdrop(Scenery::Day);
    page.Header(Term("Terms and privacy"), "AgeCheckPage");
    const Piece<Shape> form = AddInterview(page, "stern", Term("House rules. They're short, so read them."));
    AddParagraphs(form.Column({.gap = 32}).GrowX(), {"TermsFairPlay", "TermsStored", "TermsShown"});

    const Box actions = page.Actions();
    actions.SecondaryButton("Partners", Term("Who sees my data?"), kRaised)
        .OnClick(page, &Page::ShowPage, "DidomiGdprPage");
    actions.PrimaryButton("Accept", Term("Accept")).OnClick(page, &PrivacyPage::SubmitPage);
}

void BuildDataHandlersPage(const Node& pages) {
    const PageBuilder<DidomiGdprPage> page(pages, "DidomiGdprPage");
    page.Backdrop(Scenery::Day);
    page.Header(Term("Your data"), "PrivacyPage");
    const Piece<Shape> form = AddInterview(page, "happy", Term("No secrets in this club."));
    AddParagraphs(form.Column({.gap = 32}).GrowX(), {"DataServer", "DataDevice", "DataPartners"});
    // The button both submits and returns to the terms, the same page to which the header leads.
    page.Actions()
        .PrimaryButton("Continue", Term("OK"))
        .OnClick(page, &DidomiGdprPage::Submit)
        .OnClick(page, &Page::ShowPage, "PrivacyPage");
}

}  // namespace

SceneObject& AddContactMailForm(const Node& page) {
    const Dialog dialog = AddDialog(page, "ContactMail", Term("Where can we reach you?"));
    // The form's component sits on the dialog's own view, so the object returned at the end is the
    // whole dialog, and the caller can show or hide it as one.
    const Piece<ContactMailPage> form = dialog.view.With<ContactMailPage>();
    dialog.panel.Sentence(Term("ContactMailConsent"), 32, kSoftText).GrowX();
    AddEmailField(dialog.panel)
        .OnChange(form, &ContactMailPage::OnEmailChange)
        .To(form->mail, form->mailfieldimg, form->errormail);
    dialog.panel.PrimaryButton("Submit", Term("Agree and join")).OnClick(form, &ContactMailPage::OnSubmit);
    // Closing goes through the form instead of just hiding the view, as the account page's reset
    // dialog does.
    dialog.close.OnClick(form, &ContactMailPage::CloseMe);
    return form.Object();
}

void BuildConsentPages(const Node& pages) {
    // Has to come first, since BuildPrivacyPage needs the finished age page.
    const Ref<AgeCheckPage> agePage = BuildAgeCheckPage(pages);
    BuildBirthdayPage(pages);
    BuildTeamConsentPage(pages);
    BuildPrivacyPage(pages, agePage);
    BuildDataHandlersPage(pages);
}

}  // namespace vandoria
