#pragma once

#include "shell/pages/Page.h"
#include "social/permissions/DevicePermissions.h"

namespace vandoria {

/// Asks for the microphone and then the camera, and leads to the friends page once both are allowed.
class MicAndCamRequestPage : public Page {
public:
    /// Replaces a check that is still running.
    void RequestMicAndCamAccess();

private:
    using Request = void (IDevicePermissions::*)(IDevicePermissions::Answer, IDevicePermissions::Answer);

    Task CheckPermissions();
    /// Ends when the player has answered and is back in the game. The terms are those of the pop-up after a refusal.
    Task Ask(Request request, std::string titleTerm, std::string descriptionTerm);

    TaskHandle PermissionCheckCO;
};

}  // namespace vandoria
