#pragma once

#include "platform/engine/time/Tween.h"
#include "social/invitations/MatchInviteRequest.h"

namespace vandoria {

class DefaultPopUp;
class Rect;

/// The carousel of pending invitations, which slides in over any page of the menu. A match between friends has a video
/// chat, so a player who has not allowed the camera and the microphone is asked for them instead.
class MatchInviteModal : public Component {
public:
    static constexpr float kInView = 0;
    static constexpr float kOutOfView = 1000;

    void MoveToNextMatchInvite();
    void MoveToPreviousMatchInvite();
    void RequestContainerSlideToPos(float position, Callback<> callback = {});
    /// Names each friend in turn. Ignored while an earlier notice is running.
    void OnMatchInvitationDeclined(const online::MyMatchInvites& declinedInvitations);

    Template<MatchInviteRequest> rowTemplate;
    /// The strip on which the rows stand side by side.
    Ref<Rect> matchRequestsParent;
    Ref<Rect> requestContainer;
    Ref<Text> matchesAmountLabel;
    Ref<Text> requestInformationText;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    float contentElementWidth = 950;
    float contentElementSlideTime = 1;
    float requestContainerSlideSpeed = 1;
    float autoRejectMatchTime = 15;
    size_t displayUpToMatches = 5;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Task MatchInvitesFound();
    void MatchRowsToInvitations();
    Task AskForPermissions();
    void OnPermissionPopUpClosed();
    void OnApplicationFocus(bool focused);
    void EndPermissionPrompt();
    Task ShowDeclined(online::MyMatchInvites declined);

    void OnInvitationAccepted(bool success, MatchInviteRequest& request);
    void OnInvitationRejected(MatchInviteRequest& request);
    void Remove(MatchInviteRequest& request);
    void AdjustElementOnInvitationRemoved();

    /// Puts that row on screen at once.
    void JumpTo(size_t index);
    void MoveScrollMatch();
    Vec2 currentAnchoredPosition() const;
    void SetLabels();
    void SetInvitesOnScreenState();

    std::vector<Ref<MatchInviteRequest>> _inviteRequests;
    size_t currentElementOnScreen = 0;
    bool modalShowing = false;
    Ref<DefaultPopUp> permissionPopUp;
    TaskHandle watching;
    TaskHandle showingDeclinedInvitations;
    Tween panelSlide;
    Tween stripSlide;
};

}  // namespace vandoria
