/*
 * Keeps two lists of rows in step with the session's friends and friend requests. OnEnable
 * subscribes to the answers of the cloud requests and starts three endless tasks, which add friend
 * rows, match the request rows and refresh online states; OnDisable drops the subscriptions, the
 * tasks and the request rows. Accepting or rejecting only sends a request, and the row goes when a
 * successful answer arrives. CurrentState decides which tab's panels may be touched. Labels and
 * panels go by the sizes of the lists, so destroyed rows have to leave the lists before either is
 * updated.
 */
#include "social/friends/FriendInvitationsPage.h"

#include <algorithm>
#include <climits>

#include "backend/cloud/CloudScriptFunctionsHelper.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "platform/engine/services/Localizer.h"
#include "platform/online/wire/ScriptReplies.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextEntry.h"
#include "shell/core/GameEventsManager.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {
namespace {

using Rows = std::vector<Ref<FriendUIElement>>;
using enum FriendInvPageState;

PlayFabAuthManager& Session() {
    return *PlayFabAuthManager::Instance();
}

/// None until the player's data has loaded.
const PlayFabUserData* PlayerData() {
    // IfExists and not Instance, because the tasks also poll while there may be no session, and
    // count on null then.
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    return session ? session->UserData.get() : nullptr;
}

Ref<FriendUIElement> RowOf(const Rows& rows, const std::string& id) {
    // Reads through each row, so the list must not hold empty references; ForgetDestroyed removes
    // them.
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->PlayFabID() == id; });
    return found == rows.end() ? nullptr : *found;
}

void ForgetDestroyed(Rows& rows) {
    std::erase_if(rows, [](const auto& row) { return !row || row->Object().IsDestroyed(); });
}

}  // namespace

void FriendInvitationsPage::Show() {
    Page::Show();
    // SelectTab returns early for the tab that is already current. The reset makes it lay out the
    // friends tab in full.
    CurrentState = None;
    ShowMyFriendList();
}

void FriendInvitationsPage::Hide() {
    Page::Hide();
    // With no tab chosen, both Swap methods do nothing, so rows that change now leave the panels
    // alone.
    CurrentState = None;
}

void FriendInvitationsPage::OnFirstFrame() {
    AddFriendButton->onClick.Add(this, &FriendInvitationsPage::SendFriendInvite);
    playerIDText->SetText("Your ID: " + Session().Current.value().playerId);
}

void FriendInvitationsPage::OnEnable() {
    PlayfabCloudRequests& requests = *Session().CloudRequests;
    requests.onAcceptFriendRequest.Add(this, &FriendInvitationsPage::OnAcceptFriendRequest);
    requests.onRejectFriendRequest.Add(this, &FriendInvitationsPage::OnFriendInviteRejectedSucceded);
    requests.onSendFriendRequest.Add(this, &FriendInvitationsPage::OnFriendRequestSent);
    UpdateMyFriendsLabel();
    UpdateInvitationsLabels();
    Run(CheckFriends());
    Run(CheckInvites());
    Run(RefreshFriendsOnlineState());
}

void FriendInvitationsPage::OnDisable() {
    // The session or its requests may be gone already, and then there is nothing to unsubscribe
    // from.
    if (const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists(); session && session->CloudRequests) {
        session->CloudRequests->onAcceptFriendRequest.RemoveAll(this);
        session->CloudRequests->onRejectFriendRequest.RemoveAll(this);
        session->CloudRequests->onSendFriendRequest.RemoveAll(this);
    }
    // The list is emptied before the first row is destroyed. CheckInvites builds the rows again
    // after the next OnEnable.
    for (const Ref<FriendUIElement>& row : std::exchange(friendUIElementInvitations, {})) row->Object().Destroy();
    // The loops never end by themselves; left running, they would be joined by a second set at the
    // next OnEnable.
    StopAllTasks();
}

void FriendInvitationsPage::ShowMyFriendList() {
    SelectTab(MyFriends);
}

void FriendInvitationsPage::ShowMyInvitations() {
    SelectTab(MyInvitations);
}

void FriendInvitationsPage::SelectTab(FriendInvPageState tab) {
    // The new state is stored before the layout below, which depends on it. After Show the old
    // state is None, so MyFriends goes on; a second tap on that tab finds MyFriends and stops
    // here.
    if (std::exchange(CurrentState, tab) == tab) return;
    const bool friends = tab == MyFriends;
    MyFriendButton->style = friends ? SelectedContainerButtonSprite : DeselectedContainerButtonSprite;
    MyInvitationsButton->style = friends ? DeselectedContainerButtonSprite : SelectedContainerButtonSprite;
    (friends ? NoInvitationsPanel : NoFriendsPanel)->Object().SetActive(false);
    (friends ? FriendsInvitationsContainer : FriendsContainer)->Object().SetActive(false);
    FriendContainerScrollrect->content = friends ? FriendsContainer : FriendsInvitationsContainer;
    // Only the call for the current tab has an effect. That is why the other tab's panel and
    // container are hidden directly above.
    SwapFriendLayout(!friendUIElements.empty());
    SwapInvitationLayout(!friendUIElementInvitations.empty());
}

void FriendInvitationsPage::SwapFriendLayout(bool hasFriends) {
    if (CurrentState != MyFriends) return;
    NoFriendsPanel->Object().SetActive(!hasFriends);
    FriendsContainer->Object().SetActive(hasFriends);
}

void FriendInvitationsPage::SwapInvitationLayout(bool hasInvitations) {
    if (CurrentState != MyInvitations) return;
    NoInvitationsPanel->Object().SetActive(!hasInvitations);
    FriendsInvitationsContainer->Object().SetActive(hasInvitations);
}

void FriendInvitationsPage::UpdateMyFriendsLabel() {
    Text& label = *MyFriendButton->Object().GetInChildren<Text>(Inactive::Include);
    // With three rows this gives the translated words followed by " [3]".
    label.SetText(Term("your friends") + " [" + std::to_string(friendUIElements.size()) + "]");
}

void FriendInvitationsPage::UpdateInvitationsLabels() {
    // The badge is hidden as a whole when there are no requests, so a zero is not seen.
    friendsInvitationsIcon->Object().Parent()->SetActive(!friendUIElementInvitations.empty());
    friendsInvitationsIcon->SetText(std::to_string(friendUIElementInvitations.size()));
}

void FriendInvitationsPage::SendFriendInvite() {
    const std::string id = FriendIDField->GetText();
    if (Trim(id).empty()) return;
    Session().CloudRequests->SendFriendRequest(id);
    FriendIDField->SetText("");
}

// The player is told of the request by the name of its receiver once it has been taken, and why it has not otherwise:
// the field is empty by then.
void FriendInvitationsPage::OnFriendRequestSent(const online::ScriptResult& result) {
    using namespace CloudScriptFunctionsHelper;
    const auto reply = TryFromJson<online::InvitationCloudResponse>(result.functionResult, JsonDialect::Plain);
    // This test comes first because the reply may be read only once it is known to have parsed.
    if (!reply) return GameEventsManager::Instance()->OnShowMessage(ReportUnreadable(result));
    if (!reply->success) return GameEventsManager::Instance()->OnShowMessage(FailureText(*reply));

    const auto announce = [](const online::CombinedInfo& other) {
        if (!other.accountInfo) return;
        GameEventsManager::Instance()->OnSendFriendRequestButtonTap(other.accountInfo->displayName);
    };
    // The receiver's name takes a second request, made with the id from the reply. If it brings no
    // account info, nothing is announced.
    Session().GetFriendData(reply->friendId, {this, announce});
}

void FriendInvitationsPage::AddNewFriend(const FriendUIElement::Record& friendData) {
    // The same friend can come twice: from an accepted request and later from the session's list.
    // CheckFriends also passes the whole list each time and relies on this test.
    if (RowOf(friendUIElements, friendData->PlayFabID)) return;
    friendUIElements.emplace_back(
        &FriendUIElement::InstantiateUIFriend(friendRow, FriendsContainer->Object(), friendData, {}));
    UpdateMyFriendsLabel();
    endFriendsSpacer->Object().SetSiblingIndex(INT_MAX);
    // There is at least one row now. On the other tab this call does nothing.
    SwapFriendLayout(true);
}

void FriendInvitationsPage::ClearContainer(Rect& container) {
    for (const auto& row : container.Object().GetAllInChildren<FriendUIElement>(Inactive::Include)) {
        row->Object().Destroy();
    }
    // The container may be that of either tab, so both lists are cleared of destroyed rows.
    ForgetDestroyed(friendUIElements);
    OnRequestRowsChanged();
}

// Adds what the session holds, then waits until the number of friends differs from the number of
// rows. With three rows and a fourth friend in the list, the next pass skips the three and adds
// the fourth.
Task FriendInvitationsPage::CheckFriends() {
    for (;;) {
        if (const PlayFabUserData* const data = PlayerData()) {
            for (const FriendUIElement::Record& record : data->friends) AddNewFriend(record);
        }
        co_await Until([this] {
            // Fetched again at each poll, since a pointer kept across a wait could outlive the
            // data.
            const PlayFabUserData* const data = PlayerData();
            return data && data->friends.size() != friendUIElements.size();
        });
    }
}

Task FriendInvitationsPage::CheckInvites() {
    for (;;) {
        co_await Until([] { return PlayerData() != nullptr; });
        // A copy, because the wait below compares the live list with what was last shown. It lives
        // in the task's frame, so the lambda may refer to it across the suspension.
        const PlayFabUserData::Friends shown = PlayerData()->FriendRequests;
        MatchRequestRows(shown);
        // Also wakes when the data disappears; the loop then waits at its top until there is data
        // again.
        co_await Until([&shown] { return !PlayerData() || PlayerData()->FriendRequests != shown; });
    }
}

Task FriendInvitationsPage::RefreshFriendsOnlineState() {
    for (;;) {
        if (FriendsContainer->Object().IsActive() && !friendUIElements.empty()) {
            for (const Ref<FriendUIElement>& row : friendUIElements) {
                if (row->IsVisible()) row->RequestMyFriendInGameState();
            }
            co_await Seconds(OnlineStateRefreshRate);
        }
        // Needed when the container is hidden or has no rows: the loop would otherwise go round
        // without ever suspending.
        co_await NextFrame();
    }
}

// With rows for p1 and p2 and requests from p2 and p3, p1 is destroyed, p2 stays and p3 is added.
// Destroyed rows remain in the list until OnRequestRowsChanged, as erasing them inside the loop
// would invalidate it. They cannot hide a new request meanwhile, because their ids are not among
// the requests.
void FriendInvitationsPage::MatchRequestRows(const std::vector<FriendUIElement::Record>& requests) {
    for (const Ref<FriendUIElement>& row : friendUIElementInvitations) {
        if (!std::ranges::count(requests, row->PlayFabID(), &FriendUIData::PlayFabID)) row->Object().Destroy();
    }
    for (const FriendUIElement::Record& request : requests) {
        const std::string& id = request->PlayFabID;
        // The session may still list a request that has just been accepted; the friend's row keeps
        // it from showing up again.
        if (!RowOf(friendUIElements, id) && !RowOf(friendUIElementInvitations, id)) AddRequestRow(request);
    }
    OnRequestRowsChanged();
}

void FriendInvitationsPage::AddRequestRow(const FriendUIElement::Record& request) {
    // The record is captured by value, as the taps come long after this method has returned.
    const auto accept = [request] {
        GameEventsManager::Instance()->OnAcceptFriendRequestButtonTap(*request);
        Session().CloudRequests->AcceptFriendRequest(request->PlayFabID);
    };
    const auto reject = [request] {
        GameEventsManager::Instance()->OnRejectFriendRequestButtonTap(*request);
        Session().CloudRequests->RejectFriendRequest(request->PlayFabID);
    };
    friendUIElementInvitations.emplace_back(&FriendUIElementInvitation::InstantiateUIFriendInv(
        requestRow, FriendsInvitationsContainer->Object(), request, {this, accept}, {this, reject}));
    endInvitationsSpacer->Object().SetSiblingIndex(INT_MAX);
}

void FriendInvitationsPage::OnRequestRowsChanged() {
    // This has to come first, since the label and the layout below read the size of the list.
    ForgetDestroyed(friendUIElementInvitations);
    UpdateInvitationsLabels();
    SwapInvitationLayout(!friendUIElementInvitations.empty());
}

void FriendInvitationsPage::OnAcceptFriendRequest(const online::ScriptResult& result) {
    // The friend's row appears at once, without waiting for the session's list to include him.
    if (const FriendUIElement::Record record = RemoveAnsweredRow(result)) AddNewFriend(record);
}

FriendUIElement::Record FriendInvitationsPage::RemoveAnsweredRow(const online::ScriptResult& result) {
    const auto reply = TryFromJson<online::InvitationCloudResponse>(result.functionResult, JsonDialect::Plain);
    // After a failed answer the row stays, so the player can still accept or reject.
    if (result.error || !reply || !reply->success) return nullptr;
    const Ref<FriendUIElement> row = RowOf(friendUIElementInvitations, reply->friendId);
    if (!row) return nullptr;
    // The record is taken before the row is destroyed, because the caller may build a friend row
    // from it.
    const FriendUIElement::Record record = row->FriendData();
    row->Object().Destroy();
    OnRequestRowsChanged();
    return record;
}

}  // namespace vandoria
