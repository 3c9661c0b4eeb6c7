/*
 * Runs one check at a time, which asks for what is missing and changes the page only if both
 * devices are allowed at the end. Each question waits for the answer and for the player's return
 * to the game. A refusal offers the settings but does not end the check, so the camera is still
 * asked for after a refused microphone.
 */
#include "social/permissions/MicAndCamRequestPage.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {
namespace {

constexpr double kSettleSeconds = 0.25;

bool NothingCoversThePage() {
    return Engine::Current().HasFocus() && !PopUpManager::Instance()->CurrentPopUp;
}

}  // namespace

void MicAndCamRequestPage::RequestMicAndCamAccess() {
    // Two checks side by side would both ask and both change the page.
    PermissionCheckCO.Stop();
    PermissionCheckCO = Run(CheckPermissions());
}

Task MicAndCamRequestPage::CheckPermissions() {
    const IDevicePermissions& device = DevicePermissions::Instance();
    if (!device.HasMicrophonePermission()) {
        co_await Ask(&IDevicePermissions::RequestMicrophonePermission, "LocalizationI2/Microphone Settings",
                     "LocalizationI2/you really need to activate michrophone in order to play with your friends!");
    }
    if (!device.HasCameraPermissions()) {
        co_await Ask(&IDevicePermissions::RequestCameraPermissions, "LocalizationI2/Camera Settings",
                     "LocalizationI2/you really need to activate camera in order to play with your friends!");
    }
    if (!device.HasBoth()) co_return;
    // `Ask` can end through `HasBoth` while the settings pop-up is still open, so it is closed
    // before the page changes.
    if (const Ref<DefaultPopUp> popUp = PopUpManager::Instance()->CurrentPopUp) popUp->CloseThisPopUp();
    ShowPage("FriendInvitationsPage");
}

Task MicAndCamRequestPage::Ask(Request request, std::string titleTerm, std::string descriptionTerm) {
    // The answer is dropped with this task, should another check replace it.
    Owner asking;
    bool answered = false;
    const auto granted = [&](const std::string& permission) {
        Log::Info("permission success with: {}", permission);
        answered = true;
    };
    const auto refused = [&](const std::string& permission) {
        Log::Info("permission failed with: {}", permission);
        DevicePermissions::OfferSettings(titleTerm, descriptionTerm);
        answered = true;
    };
    (DevicePermissions::Instance().*request)({&asking, granted}, {&asking, refused});
    co_await Seconds(kSettleSeconds);
    // An answer counts only once the game has the focus and no pop-up is open. Having both
    // permissions ends the wait even under a pop-up.
    co_await Until([&] { return (answered && NothingCoversThePage()) || DevicePermissions::Instance().HasBoth(); });
    co_await Seconds(kSettleSeconds);
}

}  // namespace vandoria
