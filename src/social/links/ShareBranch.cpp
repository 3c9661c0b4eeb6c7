/*
 * Asks for a new referral link each time the component is enabled. At a tap it joins the player's
 * name and the invite link from his data into one text, which goes to the event bus first and then
 * to the share sheet.
 */
#include "social/links/ShareBranch.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/ui/controls/Button.h"
#include "shell/core/GameEventsManager.h"
#include "social/device/VoxelBustersManager.h"
#include "social/links/BranchManager.h"

namespace vandoria {

void ShareBranch::OnEnable() {
    BranchManager::Instance()->CreateNewReferralLink();
    // A button set beforehand is kept, and one found here is reused at later enables.
    if (!button) button = Object().Get<Button>();
    button->onClick.Add(this, &ShareBranch::Share);
}

void ShareBranch::OnDisable() {
    if (button) button->onClick.RemoveAll(this);
}

void ShareBranch::Share() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    const std::string body = "Hey come join " + session->Current->displayName + " in Vandoria Soccer! \n " +
                             session->UserData->ReferralInviteLink;
    GameEventsManager::Instance()->OnShareInvite(body);
    VoxelBustersManager::Instance().OpenShareSheet(body);
}

}  // namespace vandoria
