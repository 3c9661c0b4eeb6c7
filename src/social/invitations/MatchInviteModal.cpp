/*
 * Watches the player's pending match invitations and shows them as a strip of rows in a panel that
 * slides in over the menu. One endless task drives it: it waits for invitations, matches the rows
 * to them, then either shows the panel or asks for device permissions. Each row reports its answer
 * through events, whose handlers remove rows and slide the panel away after the last one. The task
 * waits for the row list to become empty before it looks for invitations again, so every path that
 * ends an invitation has to go through Remove.
 */
#include "social/invitations/MatchInviteModal.h"

#include <algorithm>
#include <ranges>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Rect.h"
#include "platform/ui/text/Text.h"
#include "shell/hints/FTUEManager.h"
#include "shell/pages/PagesManager.h"
#include "shell/popups/PopUpManager.h"
#include "social/permissions/DevicePermissions.h"

namespace vandoria {
namespace {

constexpr float kNoticeFadeIn = 1;
constexpr float kNoticeHold = 3;
constexpr float kNoticeFadeOut = 5;

PlayFabUserData& Player() {
    return *PlayFabAuthManager::Instance()->UserData;
}

// Tolerates a session that does not exist yet or has no user data, because the watching task
// starts with the component and not with the login. Outside the menu scene invitations simply
// wait.
bool InvitationsAwait() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    return session && session->UserData && !session->UserData->CurrentMatchInvites.matches.empty() &&
           Service<Scenes>().Active().name.find("MenuEnterMatch") != std::string::npos;
}

}  // namespace

void MatchInviteModal::OnEnable() {
    Engine::Current().onFocusChanged.Add(this, &MatchInviteModal::OnApplicationFocus);
    // Placed directly, without a slide, so the panel is not seen before there is something to
    // show.
    requestContainer->anchoredPosition.x = kOutOfView;
    watching = Run(MatchInvitesFound());
}

void MatchInviteModal::OnFirstFrame() {
    previousButton->onClick.Add(this, &MatchInviteModal::MoveToPreviousMatchInvite);
    nextButton->onClick.Add(this, &MatchInviteModal::MoveToNextMatchInvite);
}

void MatchInviteModal::OnDisable() {
    Engine::Current().onFocusChanged.RemoveAll(this);
    if (const Ref<FTUEManager> hints = FTUEManager::IfExists()) hints->StandAside(false);
    // The task is started anew by OnEnable, so it must end here or two of them would run after the
    // next enabling.
    watching.Stop();
    if (PopUpManager::Exist()) EndPermissionPrompt();
}

Task MatchInviteModal::MatchInvitesFound() {
    while (true) {
        co_await Until(InvitationsAwait);
        // Rows are built before the permission check, while the panel is still out of view. Their
        // countdowns do not run yet, because a row is marked as on screen only through JumpTo
        // below.
        MatchRowsToInvitations();
        if (DevicePermissions::Instance().HasBoth()) {
            RequestContainerSlideToPos(kInView);
            JumpTo(0);
            // Invitations that arrive while the panel is showing get their rows after the present
            // ones are all gone.
            co_await Until([this] { return _inviteRequests.empty(); });
        } else if (!PopUpManager::Instance()->CurrentPopUp) {
            co_await AskForPermissions();
        }
    }
}

void MatchInviteModal::MatchRowsToInvitations() {
    const std::vector<GameMatchInvite>& pending = Player().CurrentMatchInvites.matches;
    // Walks a copy, since Remove erases from _inviteRequests. A row that has been answered is kept
    // even if its invitation is gone, because it still waits for the backend's reply.
    for (const Ref<MatchInviteRequest>& row : std::vector(_inviteRequests)) {
        if (row->IsActive && std::ranges::count(pending, row->MatchID(), &GameMatchInvite::matchID) == 0) Remove(*row);
    }
    // With seven pending and a limit of five, the first five get rows and the other two wait for a
    // later pass. An invitation that already has a row is skipped, so its countdown is not
    // restarted.
    for (const GameMatchInvite& invite : pending | std::views::take(displayUpToMatches)) {
        if (std::ranges::any_of(_inviteRequests, [&](auto& row) { return row->MatchID() == invite.matchID; })) continue;
        auto& row = MatchInviteRequest::Create(rowTemplate, matchRequestsParent->Object(), invite, autoRejectMatchTime);
        row.onInvitationAccepted.Add(this, &MatchInviteModal::OnInvitationAccepted);
        row.onInvitationRejected.Add(this, &MatchInviteModal::OnInvitationRejected);
        _inviteRequests.emplace_back(&row);
    }
}

Task MatchInviteModal::AskForPermissions() {
    modalShowing = true;
    const Callback<> dismiss(this, &MatchInviteModal::OnPermissionPopUpClosed);
    PopUpManager::Instance()->CreateSettingsPopUp(
        Term("Permissions Required"),
        Term("Oops! someone has invited you to play!!We need access to your camera and microphone so you can get the "
             "best experience"),
        {&Service<device::Phone>(), &device::Phone::OpenSettings}, dismiss, dismiss, PopUpType::SETTINGS);
    permissionPopUp = PopUpManager::Instance()->CurrentPopUp;
    // The flag falls when the game regains focus, when the backend has answered a dismissal, or
    // when the component is disabled.
    co_await Until([this] { return !modalShowing; });
}

// The pop-up closes at once, but modalShowing stays true until the backend replies, so the
// watching task does not ask again meanwhile. On success the local list is cleared before the
// prompt ends; otherwise the task would wake to the same invitations.
void MatchInviteModal::OnPermissionPopUpClosed() {
    permissionPopUp->CloseThisPopUp();
    const auto cleared = [this] {
        Player().ClearAllCurrentMatchInvitations();
        EndPermissionPrompt();
    };
    PlayFabAuthManager::Instance()->ClearPlayerInvites({this, cleared},
                                                       {this, [this](const BackendError&) { EndPermissionPrompt(); }});
}

void MatchInviteModal::OnApplicationFocus(bool focused) {
    // Covers the return from the phone's settings: the watching task goes on and checks the
    // permissions again.
    if (focused) EndPermissionPrompt();
}

void MatchInviteModal::EndPermissionPrompt() {
    modalShowing = false;
    if (permissionPopUp) permissionPopUp->CloseThisPopUp();
}

// Without success only this row goes and the others stay open to an answer. With success the
// player is taken, so all other invitations are dropped too.
void MatchInviteModal::OnInvitationAccepted(bool success, MatchInviteRequest& request) {
    if (!success) {
        Remove(request);
        return AdjustElementOnInvitationRemoved();
    }
    Player().ClearAllCurrentMatchInvitations();
    while (!_inviteRequests.empty()) Remove(*_inviteRequests.back());
    RequestContainerSlideToPos(kOutOfView);
    PagesManager::Instance()->ShowPagesWithName("WaitMatchPage");
}

void MatchInviteModal::OnInvitationRejected(MatchInviteRequest& request) {
    // Removed from the pending list before the row goes, so the next pass does not build a row for
    // it again.
    Player().RemoveCurrentMatch(request.MatchID());
    Remove(request);
    AdjustElementOnInvitationRemoved();
}

void MatchInviteModal::Remove(MatchInviteRequest& request) {
    std::erase_if(_inviteRequests, [&](const auto& row) { return row.Get() == &request; });
    request.Object().Destroy();
}

void MatchInviteModal::AdjustElementOnInvitationRemoved() {
    // Keeps the index within the list. With three rows and the last on screen, removing it gives
    // min(2, 1) = 1; removing the first while it is shown keeps 0, which is now the former second
    // row. The empty case must be excluded first, as size() - 1 would wrap around.
    if (!_inviteRequests.empty()) return JumpTo(std::min(currentElementOnScreen, _inviteRequests.size() - 1));
    currentElementOnScreen = 0;
    RequestContainerSlideToPos(kOutOfView);
}

void MatchInviteModal::MoveToNextMatchInvite() {
    // Adding to the index rather than subtracting from the size keeps this right for an empty
    // list.
    if (currentElementOnScreen + 1 >= _inviteRequests.size()) return;
    ++currentElementOnScreen;
    MoveScrollMatch();
}

void MatchInviteModal::MoveToPreviousMatchInvite() {
    if (currentElementOnScreen == 0) return;
    --currentElementOnScreen;
    MoveScrollMatch();
}

void MatchInviteModal::JumpTo(size_t index) {
    currentElementOnScreen = index;
    MoveScrollMatch();
    // Finishes the slide that MoveScrollMatch has just started.
    stripSlide.Complete();
}

void MatchInviteModal::MoveScrollMatch() {
    SetLabels();
    SetInvitesOnScreenState();
    // Quick taps would otherwise leave two slides pulling the strip to different places.
    stripSlide.Kill();
    stripSlide = MoveAnchored(*matchRequestsParent, currentAnchoredPosition(), contentElementSlideTime);
}

Vec2 MatchInviteModal::currentAnchoredPosition() const {
    // The strip moves left by one row width per index: at index 2 and a width of 950, x is -1900.
    return {-contentElementWidth * static_cast<float>(currentElementOnScreen), matchRequestsParent->anchoredPosition.y};
}

void MatchInviteModal::SetLabels() {
    matchesAmountLabel->SetText(fmt::format("{}/{}", currentElementOnScreen + 1, _inviteRequests.size()));
}

void MatchInviteModal::SetInvitesOnScreenState() {
    for (size_t i = 0; i < _inviteRequests.size(); ++i)
        _inviteRequests[i]->SetOnScreenState(i == currentElementOnScreen);
}

// A hint that points elsewhere would compete with the invitation for the player's answer.
void MatchInviteModal::RequestContainerSlideToPos(float position, Callback<> callback) {
    // Compared exactly: any position other than kInView lets the hints return.
    if (const Ref<FTUEManager> hints = FTUEManager::IfExists()) hints->StandAside(position == kInView);
    panelSlide.Kill();
    panelSlide =
        MoveAnchored(*requestContainer, {position, requestContainer->anchoredPosition.y}, requestContainerSlideSpeed);
    panelSlide.OnComplete(std::move(callback));
}

void MatchInviteModal::OnMatchInvitationDeclined(const MyMatchInvites& declinedInvitations) {
    if (!showingDeclinedInvitations.IsRunning()) showingDeclinedInvitations = Run(ShowDeclined(declinedInvitations));
}

// Takes the invitations by value, since the task runs on long after the caller's reference may
// have ended. Each friend takes about 1 + 3 + 5 = 9 seconds, so two take 18.
Task MatchInviteModal::ShowDeclined(MyMatchInvites declined) {
    for (const GameMatchInvite& invite : declined.matches) {
        requestInformationText->SetText(invite.friendName + " has declined your invitation.");
        co_await Fade(*requestInformationText, 1, kNoticeFadeIn);
        co_await Seconds(kNoticeHold);
        co_await Fade(*requestInformationText, 0, kNoticeFadeOut);
    }
    requestInformationText->SetText("");
}

}  // namespace vandoria
