/*
 * Builds the friends page and the two contact pages. The code here makes the controls and stores
 * them in the fields of each page component, along with named builders for the rows, which are not
 * built here. Pages refer to each other by name, so a name given to PageBuilder must match the one
 * used by buttons and headers elsewhere. The friends page and the contact search share the helpers
 * for the top row, the well and the list.
 */
#include "scenes/social/FriendPages.h"

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextEntry.h"
#include "scenes/kit/Kit.h"
#include "scenes/social/FriendRows.h"
#include "social/contacts/ConnectContactsPage.h"
#include "social/contacts/SearchFriendsPage.h"
#include "social/friends/FriendInvitationsPage.h"
#include "social/links/ShareBranch.h"

namespace vandoria {
namespace {

using FriendsPage = PageBuilder<FriendInvitationsPage>;

// The two contact pages give this name to their headers. PermissionPages.cpp spells the same name
// out, so change both together.
constexpr char kFriendsPage[] = "FriendInvitationsPage";
constexpr float kSideWidth = 560;

/// Lays out a scroll view's content for rows, and returns the spacer that ends it.
Box PrepareList(const Box& list) {
    // The spacer is made before there are any rows, so rows must be inserted ahead of it to keep
    // it last. The bottom padding is 0 because the gap of 16 and the spacer's 8 already leave 24
    // under the last row.
    return list.AsColumn({.padding = {16, 16, 16, 0}, .gap = 16}).Child("EndSpacer").Height(8);
}

/// The room of a panel under its top row.
Piece<Shape> AddListWell(const Node& panel) {
    return panel.Well().Fill({24, 48 + Theme::kButtonHeight, 24, 24});
}

// Both anchors lie on the panel's top edge, so the negative bottom margin reaches down from it.
// The row runs from 24 to 24 plus the button height, which makes it exactly one button high, and
// AddListWell starts 24 below it.
Box AddTopRow(const Node& panel) {
    return panel.Child("Top").Fill({24, 24, 24, -24 - Theme::kButtonHeight}, {0, 1}, {1, 1}).AsRow({.gap = 16});
}

// Gives the page both key styles and the Shape of each tab, not the button, so that the page can
// restyle the tabs when the list changes.
void AddTabs(const FriendsPage& page, const Node& row) {
    page->SelectedContainerButtonSprite = Theme::Key(Theme::kSky);
    page->DeselectedContainerButtonSprite = Theme::Key(Theme::kRaised);
    const auto friends = row.SecondaryButton("FriendsTab", "").Width(320).GrowX();
    const auto requests = row.SecondaryButton("RequestsTab", Term("Requests")).Width(320).GrowX();
    page->MyFriendButton = friends.OnClick(page, &FriendInvitationsPage::ShowMyFriendList).Object().Get<Shape>();
    page->MyInvitationsButton = requests.OnClick(page, &FriendInvitationsPage::ShowMyInvitations).Object().Get<Shape>();
    page->friendsInvitationsIcon = requests.Badge("0");
}

// Both lists are contents of a single scroll view, each with its own spacer and its own picture
// for when it is empty.
void AddLists(const FriendsPage& page, const Node& well) {
    const Piece<ScrollView> view = well.Child("List").With<ScrollView>();
    page->FriendContainerScrollrect = view;
    page->FriendsInvitationsContainer = view->AddContent("Requests");
    page->FriendsContainer = view->AddContent("Friends");
    page->endInvitationsSpacer = PrepareList(Box(*page->FriendsInvitationsContainer));
    page->endFriendsSpacer = PrepareList(Box(*page->FriendsContainer));
    page->NoFriendsPanel = well.EmptyState(Art("empty/friends"), Term("No friends yet. Swap IDs or share your link!"));
    page->NoInvitationsPanel = well.EmptyState(Art("empty/friends"), Term("No friend requests are waiting."));
    page->friendRow = {"FriendRow", BuildFriendRow};
    page->requestRow = {"FriendRequestRow", BuildFriendRequestRow};
}

void AddWaysToFindFriends(const FriendsPage& page, const Node& column) {
    const auto way = [&](const std::string& name, const char* icon, const std::string& label) {
        const Piece<ButtonExt> button = column.SecondaryButton(name, label, Theme::kRaised).GrowX();
        // The icon is created after the button's label, so it is moved to the first place to stand
        // before it.
        button.Icon(icon, 40, Theme::kAction).Width(56).Object().SetSiblingIndex(0);
        return button;
    };
    column.Headline(Term("Add a friend"), 48);
    page->playerIDText = column.Well().Height(72).GrowX().Sentence("", 30, Theme::kAction);
    page->FriendIDField = column.Entry("FriendID", Term("Your friend's ID")).GrowX();
    page->AddFriendButton = column.PrimaryButton("AddFriend", Term("Send")).GrowX();
    column.Spacer();
    // This button gets no click handler here, only a ShareBranch component; the two below open a
    // page by name.
    way("ShareLink", Icons::kShare, Term("Share link")).And<ShareBranch>();
    way("FindContacts", Icons::kContacts, Term("Contacts")).OnClick(page, &Page::ShowPage, "ConnectContactsPage");
    way("Notifications", Icons::kBell, Term("Notifications")).OnClick(page, &Page::ShowPage, "ChangeNotificationsPage");
}

void BuildFriendsPage(const Node& pages) {
    const FriendsPage page(pages, kFriendsPage);
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Friends"), "DashboardPage");
    const Box content = page.Content();
    // The right margin is the side panel's 560 plus a gap of 32. The side panel hangs on the right
    // edge and reaches 560 to the left, so both follow kSideWidth.
    const Piece<Shape> lists = content.Panel().Fill({0, 0, kSideWidth + 32, 0});
    AddTabs(page, AddTopRow(lists));
    AddLists(page, AddListWell(lists));
    const Piece<Shape> side = content.Panel().Fill({-kSideWidth, 0, 0, 0}, {1, 0}, {1, 1});
    AddWaysToFindFriends(page, side.AsColumn({.padding = {24, 32, 24, 24}, .gap = 16}));
}

void BuildConnectContactsPage(const Node& pages) {
    const PageBuilder<ConnectContactsPage> page(pages, "ConnectContactsPage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Contacts"), kFriendsPage);
    const Piece<Shape> panel = page.ContentAboveActions().Panel().Width(1120).At(Anchor::kCentre);
    panel.AsColumn({.padding = 56, .gap = 24}).Picture(Art("empty/friends")).Size(288, 288);
    panel.Headline(Term("Play with people you know"), 60);
    panel.Sentence(Term("ContactsExplanation"), 36, Theme::kSoftText);
    page.Actions()
        .PrimaryButton("ConnectContacts", Term("Connect contacts"))
        .OnClick(page, &ConnectContactsPage::ConnectContacts);
}

void BuildSearchFriendsPage(const Node& pages) {
    const PageBuilder<SearchFriendsPage> page(pages, "SearchFriendsPage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Invite contacts"), kFriendsPage);
    const Piece<Shape> panel = page.Content().Panel().Fill({200, 0});
    const Box top = AddTopRow(panel);
    top.Icon(Icons::kSearch, 48, Theme::kAction).Width(80);
    page->filterBox = top.Entry("Filter", Term("Search by name")).GrowX();

    const Piece<Shape> well = AddListWell(panel);
    // There is one list here, so the content comes straight from ScrollContent instead of a view
    // with two contents.
    const Box list = Node::ScrollContent(well.Child("List"));
    page->FriendsContainer = list;
    page->endLineSpacer = PrepareList(list);
    page->loadingText = well.Sentence(Term("Looking through your contacts..."), 40, Theme::kSoftText).Fill(48);
    page->contactRow = {"ContactRow", BuildContactRow};
}

}  // namespace

void BuildFriendPages(const Node& pages) {
    BuildFriendsPage(pages);
    BuildConnectContactsPage(pages);
    BuildSearchFriendsPage(pages);
}

}  // namespace vandoria
