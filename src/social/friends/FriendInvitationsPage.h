#pragma once

#include "platform/ui/graphics/Shape.h"
#include "shell/pages/Page.h"
#include "social/friends/FriendUIElementInvitation.h"

namespace vandoria {

namespace online {
struct ScriptResult;
}
class ScrollView;
class TextEntry;

enum class FriendInvPageState { None, MyFriends, MyInvitations };

/// The player's friends on one tab and the requests he has got on another, following the session's lists.
/// Friend rows stay for the life of the page; request rows go whenever it is hidden.
class FriendInvitationsPage : public Page {
public:
    void Show() override;
    void Hide() override;

    void ShowMyFriendList();
    void ShowMyInvitations();
    /// Each acts only while its tab is showing.
    void SwapFriendLayout(bool hasFriends);
    void SwapInvitationLayout(bool hasInvitations);
    void UpdateMyFriendsLabel();
    void UpdateInvitationsLabels();

    /// Sends a request to the id in the field.
    void SendFriendInvite();
    /// Does nothing for a friend who has a row.
    void AddNewFriend(const FriendUIElement::Record& friendData);
    /// Destroys the rows, and leaves the end spacer.
    void ClearContainer(Rect& container);

    /// The tabs' faces. The first has its label under it.
    Ref<Shape> MyFriendButton;
    Ref<Shape> MyInvitationsButton;
    ShapeStyle SelectedContainerButtonSprite;
    ShapeStyle DeselectedContainerButtonSprite;
    Template<FriendUIElement> friendRow;
    Template<FriendUIElementInvitation> requestRow;
    Ref<Rect> FriendsContainer;
    Ref<Rect> FriendsInvitationsContainer;
    Ref<Rect> endFriendsSpacer;
    Ref<Rect> endInvitationsSpacer;
    Ref<Rect> NoFriendsPanel;
    Ref<Rect> NoInvitationsPanel;
    Ref<ScrollView> FriendContainerScrollrect;
    /// Its parent is the badge.
    Ref<Text> friendsInvitationsIcon;
    Ref<TextEntry> FriendIDField;
    Ref<Button> AddFriendButton;
    Ref<Text> playerIDText;
    /// In seconds.
    float OnlineStateRefreshRate = 5;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Task CheckFriends();
    Task CheckInvites();
    Task RefreshFriendsOnlineState();

    void SelectTab(FriendInvPageState tab);
    void MatchRequestRows(const std::vector<FriendUIElement::Record>& requests);
    void AddRequestRow(const FriendUIElement::Record& request);
    void OnRequestRowsChanged();
    void OnAcceptFriendRequest(const online::ScriptResult& result);
    void OnFriendInviteRejectedSucceded(const online::ScriptResult& result) { RemoveAnsweredRow(result); }
    void OnFriendRequestSent(const online::ScriptResult& result);
    /// Returns that row's record; none when the answer failed or there is no such row.
    FriendUIElement::Record RemoveAnsweredRow(const online::ScriptResult& result);

    FriendInvPageState CurrentState = FriendInvPageState::None;
    std::vector<Ref<FriendUIElement>> friendUIElements;
    std::vector<Ref<FriendUIElement>> friendUIElementInvitations;
};

}  // namespace vandoria
