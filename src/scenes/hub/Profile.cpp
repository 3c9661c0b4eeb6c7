/*
 * Builds the profile page: the player's identity on the left, the match record and settings on the
 * right, and a popup about accounts on top. Each helper stores the widgets it makes in the fields
 * of ProfilePage and binds the buttons to its methods. Names and figures start out empty, since
 * the builder lays out the widgets but fills in no player data.
 */
#include "platform/ui/controls/TextEntry.h"
#include "progression/profile/ProfilePage.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/Settings.h"
#include "shell/widgets/PlayerProfilePicture.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

using namespace Theme;

namespace {

using Profile = PageBuilder<ProfilePage>;

constexpr int kLongestName = 25;

// Keeps the row for connecting and the button for signing out as separate objects, so that the
// page can show or hide each by itself. The info button belongs to the connect row and disappears
// with it.
void AddAccountRows(const Profile& page, const Node& card) {
    const Box connect = card.Row({.gap = 16});
    connect.PrimaryButton("Connect", Term("Save progress")).OnClick(page, &ProfilePage::OnConnectClicked);
    connect.IconButton("Info", Icons::kInfo).OnClick(page, &ProfilePage::ShowInfoPopup);
    page->connectRow = connect.Object();
    page->signoutRow =
        card.SecondaryButton("SignOut", Term("Sign out"), kAlarm).OnClick(page, &ProfilePage::OnSignOut).Object();
}

void AddIdentity(const Profile& page, const Piece<Shape>& card) {
    card.AsColumn({.padding = 40, .gap = 32, .justify = Align::Centre});
    const Piece<UIImageFitter> avatar = card.Avatar(320, kAction);
    page->profileImage = avatar.With<PlayerProfilePicture>();
    // The picture and the fitter sit on the same avatar object, and the picture needs this
    // reference to reach the fitter.
    page->profileImage->uiFitter = avatar;
    avatar.IconButton("RandomAvatar", Icons::kShuffle, kSky)
        .At(Anchor::kBottomRight, {32, -8})
        .OnClick(page, &ProfilePage::TakeRandomAvatar);

    page->nameLabel = card.Headline("", 68).Literal().GrowX();
    const Piece<TextEntry> entry = card.Entry("Nickname", Term("Your name")).GrowX();
    entry.Icon(Icons::kPencil, 40, kSoftText).Size(64, 64).At(Anchor::kRight, {-16, 0});
    entry->characterLimit = kLongestName;
    entry->onEndEdit.Add(&*page, &ProfilePage::OnEditEnd);
    page->nickname = entry;
    AddAccountRows(page, card);
}

// Writes the two new texts into count and share, which are references to fields of the page, so
// one helper serves wins, draws and losses.
void AddTally(const Node& row, const char* label, Colour colour, Ref<Text>& count, Ref<Text>& share) {
    // The three wells start from the same width and all grow, which keeps the columns even
    // whatever the numbers in them.
    const Piece<Shape> well = row.Well().Width(160).GrowX().AsColumn({.padding = 24, .gap = 4});
    well.Headline(Term(label), 36, kSoftText);
    count = well.Headline("", 96, colour).GrowX();
    share = well.Sentence("", 36);
}

void AddRecord(const Profile& page, const Piece<Shape>& panel) {
    panel.AsColumn({.padding = 40, .gap = 32, .justify = Align::Centre});
    const Box total = panel.Row({.gap = 24});
    total.Picture(Art("icons/ball")).Size(80, 80);
    total.Headline(Term("Matches played"), 52);
    page->totalmatch = total.Headline("", 68, kAction);

    const Box tallies = panel.Row({.gap = 24}).GrowX();
    AddTally(tallies, "Wins", kPitch, page->victory, page->winperc);
    AddTally(tallies, "Draws", kAction, page->draw, page->drawperc);
    AddTally(tallies, "Losses", kAlarm, page->defeat, page->lostperc);
    AddSoundAndVibrationRows(panel, *page, *page);
}

void AddInfo(const Profile& page) {
    const Box info = page.Child("InfoPopup").Hidden();
    // Comes before the panel, so that it darkens the page but not the panel. Both are children of
    // the popup and are shown and hidden with it.
    info.Dimmer();
    const Piece<Shape> panel = info.Panel().Width(1040).At(Anchor::kCentre).And<Entrance>(Entrance::Kind::Pop);
    panel.AsColumn({.padding = 56, .gap = 32}).Picture(Art("popups/info")).Size(200, 200);
    panel.Sentence(Term("With an account your cards and trophies are safe, and you can play on any device."), 40)
        .GrowX();
    panel.PrimaryButton("CloseInfo", Term("OK")).OnClick(page, &ProfilePage::HideInfoPopup);
    page->InfoPopup = info.Object();
}

}  // namespace

void BuildProfilePage(const Node& pages) {
    const Profile page(pages, "ProfilePage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Profile"), "DashboardPage");
    const Box content = page.Content();
    // The panels share the width 40 to 60. Each keeps 16 away from the common edge at 0.4, which
    // makes a gap of 32.
    AddIdentity(page, content.Panel().Fill({0, 0, 16, 0}, {0, 0}, {0.4f, 1}));
    AddRecord(page, content.Panel().Fill({16, 0, 0, 0}, {0.4f, 0}, {1, 1}));
    // Added last, so that the popup covers both panels when it opens.
    AddInfo(page);
}

}  // namespace vandoria
