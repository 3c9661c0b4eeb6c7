/*
 * Runs a single invitation row from creation to answer. Update counts down while the row is on
 * screen and ends in the same Reject that the cancel button calls. Accept and Reject share the
 * IsActive flag, so one answer at most goes to the backend, and the reply is passed to the row's
 * owner through its events. The owner, not the row, decides when the row is destroyed.
 */
#include "social/invitations/MatchInviteRequest.h"

#include <cmath>

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/MatchStarters.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/widgets/Extensions.h"
#include "shell/widgets/UIImageFitter.h"
#include "social/requests/FriendUIData.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {

MatchInviteRequest& MatchInviteRequest::Create(const Template<MatchInviteRequest>& rowTemplate, SceneObject& parent,
                                               const GameMatchInvite& invite, float autoRejectMatchTime) {
    MatchInviteRequest& row = rowTemplate.Instantiate(&parent);
    row.matchID = invite.matchID;
    row.friendPlayFabID = invite.friendID;
    row.friendName = invite.friendName;
    row.autoRejectMatchTimer = autoRejectMatchTime;
    row.IsActive = true;
    row.labelPlayer->SetText(invite.friendName);
    row.buttonAccept->onClick.Add(&row, &MatchInviteRequest::Accept);
    row.buttonCancel->onClick.Add(&row, &MatchInviteRequest::Reject);
    // Needs the timer set above, just as LoadAvatar needs the friend's ID.
    row.ShowCountdown();
    row.LoadAvatar();
    if (!row.sound.empty()) SoundManager::Instance()->PlayInstance(row.sound, row.Object());
    return row;
}

// The invitation carries no picture, so the address is looked up among the player's friends.
// Without a match, or with an empty address, the row keeps the picture it came with.
void MatchInviteRequest::LoadAvatar() {
    for (const auto& known : PlayFabAuthManager::Instance()->UserData->friends) {
        if (known->PlayFabID != friendPlayFabID || known->AvatarURL.empty()) continue;
        Run(TextureExtensions::GetTextureFromWeb({}, known->AvatarURL, {this, &MatchInviteRequest::SetAvatarTexture}));
    }
}

void MatchInviteRequest::SetAvatarTexture(TexturePtr texture) {
    uiAvatarFitter->ChangeTexture(std::move(texture));
    Log::Info("avatar loaded with success");
}

void MatchInviteRequest::Update() {
    // The timer check also stops the countdown after it has run out, so Reject is not called every
    // frame while the reply is awaited.
    if (!onScreen || autoRejectMatchTimer <= 0) return;
    // Compares rounded seconds to log once per second and not once per frame.
    const long before = std::lround(autoRejectMatchTimer);
    autoRejectMatchTimer -= Time::Delta();
    if (std::lround(autoRejectMatchTimer) != before) Log::Info("running time of: {}", friendName);
    ShowCountdown();
    if (autoRejectMatchTimer <= 0) Reject();
}

void MatchInviteRequest::ShowCountdown() {
    // Rounds to the nearest second: 14.6 shows 15 and 0.4 shows 0. A long frame can take the timer
    // to -0.8, which would round to -1 without the lower limit.
    declineButtonLabel->SetText(fmt::format("Decline [{}]", std::max(0L, std::lround(autoRejectMatchTimer))));
}

void MatchInviteRequest::Accept() {
    // Reads and clears the flag in one step. A countdown that runs out while the acceptance is on
    // its way then finds it false and sends no rejection.
    if (!std::exchange(IsActive, false)) return;
    GameEventsManager::Instance()->OnAcceptMatchRequestButtonTap(friendName);
    PlayFabAuthManager::Instance()->CloudRequests->AcceptMatchRequest(
        friendPlayFabID, matchID, {this, &MatchInviteRequest::OnMatchAccepted},
        {this, [this](const BackendError&) { OnAnswerLost(); }});
}

void MatchInviteRequest::Reject() {
    if (!std::exchange(IsActive, false)) return;
    GameEventsManager::Instance()->OnRejectMatchRequestButtonTap(friendName);
    PlayFabAuthManager::Instance()->CloudRequests->RejectMatchRequest(
        friendPlayFabID, matchID, {this, &MatchInviteRequest::OnMatchRejected},
        {this, [this](const BackendError&) { OnAnswerLost(); }});
}

void MatchInviteRequest::OnMatchAccepted(bool success) {
    // Another row's acceptance may have come in this very frame.
    if (Object().IsDestroyed()) return;
    // The owner hears first, so it has cleared the other invitations and opened its waiting page
    // before the match is started below.
    onInvitationAccepted(success, *this);
    if (!success) return;
    GameEventsManager::Instance()->OnAcceptedMatchInvitationButtonTap(friendName);
    MatchStarters::PlayFriend(friendPlayFabID);
}

void MatchInviteRequest::OnMatchRejected() {
    onInvitationRejected(*this);
    GameEventsManager::Instance()->OnRejectedMatchInvitationButtonTap(friendName);
}

}  // namespace vandoria
