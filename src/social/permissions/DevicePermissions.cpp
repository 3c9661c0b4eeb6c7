/*
 * Puts the phone's access checks and requests behind an interface that answers through one of two
 * callbacks, with the Android name of the permission. The offer to open the settings is separate,
 * so a caller decides itself whether a refusal leads there.
 */
#include "social/permissions/DevicePermissions.h"

#include "platform/device/phone/Phone.h"
#include "platform/engine/services/Localizer.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {

using namespace device;

namespace {

void Request(Permission permission, std::string name, IDevicePermissions::Answer granted,
             IDevicePermissions::Answer failed) {
    // Captures copies, because the answer may come after this function has returned.
    const auto answered = [=](const Outcome<AccessStatus>& access) {
        // Any status other than `Authorized` goes to `failed`, so one answer calls just one of the
        // two.
        access.value == AccessStatus::Authorized ? granted(name) : failed(name);
    };
    // The answer is bound to no owner here. A caller that may go away first has to bind its own
    // callbacks, as `MicAndCamRequestPage` does with `asking`.
    Service<Phone>().RequestAccess(permission, {Lifetime::Forever(), answered});
}

}  // namespace

bool AndroidDevicePermissions::HasMicrophonePermission() const {
    return Service<Phone>().Allows(Permission::Microphone);
}

bool AndroidDevicePermissions::HasCameraPermissions() const {
    return Service<Phone>().Allows(Permission::Camera);
}

void AndroidDevicePermissions::RequestMicrophonePermission(Answer onPermissionGranted, Answer onFailed) {
    Request(Permission::Microphone, "android.permission.RECORD_AUDIO", onPermissionGranted, onFailed);
}

void AndroidDevicePermissions::RequestCameraPermissions(Answer onPermissionGranted, Answer onFailed) {
    Request(Permission::Camera, "android.permission.CAMERA", onPermissionGranted, onFailed);
}

IDevicePermissions& DevicePermissions::Instance() {
    return Static<AndroidDevicePermissions>();
}

void DevicePermissions::OfferSettings(const std::string& titleTerm, const std::string& descriptionTerm) {
    PopUpManager* const popUps = PopUpManager::Instance().Get();
    popUps->CreateSettingsPopUp(Translate(titleTerm), Translate(descriptionTerm),
                                {&Service<Phone>(), &Phone::OpenSettings}, {},
                                {popUps, &PopUpManager::ReleaseCurrentPopUp}, PopUpType::SETTINGS);
}

}  // namespace vandoria
