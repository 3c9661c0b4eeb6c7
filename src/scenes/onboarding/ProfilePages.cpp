/*
 * Builds four pages: creating a profile, changing its picture, choosing a team and naming it. Each
 * builder makes the page's component, lays out the widgets, stores the ones the component needs in
 * its fields and binds the buttons to its methods. The pages know one another only by name, which
 * the buttons pass to ShowPage. The two team pages share a preview that refreshes itself from the
 * selected team whenever the page raises onTeamShown.
 */
#include "scenes/figure/MenuFigure.h"
#include "scenes/onboarding/Forms.h"
#include "scenes/onboarding/Onboarding.h"
#include "shell/profile/ChangeProfileImagePage.h"
#include "shell/profile/ProfileCreationPage.h"
#include "shell/profile/SelectNamePage.h"
#include "shell/profile/SelectTeamPage.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

using namespace Theme;

// Names the page when it is built and is also where the picture page's options lead, so both uses
// change together. The other page names are written out at each use, and a renamed page needs all
// of them changed.
constexpr char kHome[] = "ProfileCreationPage";

void AddNameFields(const PageBuilder<ProfileCreationPage>& page, const Node& form) {
    const Box top = form.Row({.gap = 48}).GrowX();
    const Piece<UIImageFitter> avatar = top.Avatar(256);
    page->uiFitter = avatar;
    avatar.IconButton("ChangePicture", Icons::kCamera, kSky)
        .At(Anchor::kBottomRight, {24, -8})
        .OnClick(page, &Page::ShowPage, "ChangeProfileImagePage");
    const FormField name = AddField(top, "DisplayName", Term("Player name"));
    name.OnChange(page, &ProfileCreationPage::OnDisplayNameChanged);
    // The message is complete from the start and only hidden, so the page has to show or hide it
    // and need not compose it. The line that holds it keeps its height meanwhile.
    name.error.Hidden()->SetText(Term("A name has 4 to 15 characters."));
    page->displaynameInput = name.entry;
    page->nicknameInputFieldFrame = name.frame;
    page->nicknameErrorText = name.error;

    const Box realName = form.Row({.padding = {0, 32, 0, 0}, .gap = 32}).GrowX();
    // Only the entry is kept from each of these fields. Both names are optional, so their frames
    // and error lines are not handed to the page.
    page->playerNameInput = AddField(realName, "FirstName", Term("First name"), Term("Optional")).entry;
    page->playerLastNameInput = AddField(realName, "LastName", Term("Last name"), Term("Optional")).entry;
}

void BuildProfileCreationPage(const Node& pages) {
    const PageBuilder<ProfileCreationPage> page(pages, kHome);
    page.Backdrop(Scenery::Day);
    page.Header(Term("Create your profile"));
    AddNameFields(page,
                  AddInterview(page, "happy", Term("Welcome to the club! What name will the crowd be chanting?")));

    const Box actions = page.Actions();
    actions.SecondaryButton("SignIn", Term("I have an account"), kRaised)
        .OnClick(page, &Page::ShowPage, "SignInOptionsPage");
    actions.PrimaryButton("Continue", Term("Continue")).OnClick(page, &ProfileCreationPage::OnSubmitPressed);
}

void BuildChangeProfileImagePage(const Node& pages) {
    using Chooser = ChangeProfileImagePage;
    const PageBuilder<Chooser> page(pages, "ChangeProfileImagePage");
    page.Backdrop(Scenery::Day);
    page.Header(Term("Your picture"), kHome);
    const Box list =
        AddInterview(page, "happy", Term("Chin up, and smile for the team sheet!")).Column({.gap = 32}).GrowX();
    // The pack holds a method and whatever argument it is to be called with. "Photo" becomes
    // OnClick(page, &Chooser::TakePhoto, false), while "Random" passes the method alone. The
    // second OnClick then adds the way back to the profile page to the same button.
    const auto offer = [&](const char* name, const char* icon, const char* label, auto... action) {
        AddOption(list, name, icon, Term(label)).OnClick(page, action...).OnClick(page, &Page::ShowPage, kHome);
    };
    offer("Photo", Icons::kCamera, "Take a photo", &Chooser::TakePhoto, false);
    offer("Gallery", Icons::kPicture, "From the gallery", &Chooser::SelectImageFromGallery, false);
    offer("Random", Icons::kShuffle, "Surprise me", &Chooser::TakeRandomAvatar);
}

/// Stands the team's sniper on the left, and returns the panel beside him.
template <class T>
Piece<Shape> AddTeamPreview(const PageBuilder<T>& page) {
    page.Backdrop(Scenery::Day);
    const Box row = page.ContentAboveActions().AsRow({.gap = 64, .justify = Align::Centre});
    const Box figure = row.Child("Figure").Size(520, 680);
    // The figure is built for the same 520 by 680 that its box measures, so a change of size has
    // to be made in both places.
    BuildMenuFigure(figure.Object(), {.width = 520, .height = 680, .turn = -14, .span = 2.35f});
    page->teamVis = {figure.Object()};

    const Piece<Shape> panel = row.Panel().Width(880).AsColumn({.padding = 48, .gap = 24});
    const Piece<Image> flag = panel.Picture().Size(240, 240);
    const Piece<Text> name = panel.Headline("", 56, kAction).GrowX();
    // The captures refer to the picture and the headline themselves, not to the local handles,
    // which end with this function. Both widgets are part of the page that raises the event. The
    // team is looked up on each call, so the preview follows a selection that has changed since
    // the page was built.
    page->onTeamShown.Add(&*page, [&flag = *flag, &name = *name] {
        const TeamPtr& team = GlobalGameManager::Instance()->selectedTeam();
        flag.texture = team->Flag();
        name.SetText(team->name);
    });
    return panel;
}

void BuildSelectTeamPage(const Node& pages) {
    const PageBuilder<SelectTeamPage> page(pages, "SelectTeamPage");
    // The preview comes before the header because it also lays the backdrop, which goes down first
    // on the other pages too.
    const Box choice = AddTeamPreview(page).Row({.gap = 24});
    page.Header(Term("Choose your team"), "DashboardPage");
    // Both arrows share one method and differ in the step they pass: -1 for the previous team and
    // 1 for the next.
    choice.IconButton("PreviousTeam", Icons::kBack).OnClick(page, &SelectTeamPage::SwitchTeam, -1);
    choice.SecondaryButton("Rename", Term("Rename")).OnClick(page, &Page::ShowPage, "SelectNamePage");
    choice.IconButton("NextTeam", Icons::kNext).OnClick(page, &SelectTeamPage::SwitchTeam, 1);
    page.Actions().PrimaryButton("Continue", Term("Train")).OnClick(page, &SelectTeamPage::OnSubmitPressed);
}

void BuildSelectNamePage(const Node& pages) {
    const PageBuilder<SelectNamePage> page(pages, "SelectNamePage");
    const FormField name = AddField(AddTeamPreview(page), "TeamName", Term("Team name"), Term("At least 4 characters"));
    page.Header(Term("Name your team"), "SelectTeamPage");
    // OnChange hands back the field it was called on, so the entry can be taken at the end of the
    // same chain.
    page->teamnameIF = name.OnChange(page, &SelectNamePage::OnTeamNameChanged).entry;
    page->SubmitBTN = page.Actions()
                          .PrimaryButton("Continue", Term("Save"))
                          .OnClick(page, &SelectNamePage::Submit)
                          .OnClick(page, &Page::ShowPage, "SelectTeamPage");
}

}  // namespace

void BuildProfileCreationPages(const Node& pages) {
    BuildProfileCreationPage(pages);
    BuildChangeProfileImagePage(pages);
    BuildSelectTeamPage(pages);
    BuildSelectNamePage(pages);
}

}  // namespace vandoria
