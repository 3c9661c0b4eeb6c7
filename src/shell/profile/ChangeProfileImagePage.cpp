/*
 * Sends the player to the camera or the gallery through the profile page, which receives the
 * picture. With permission both go straight on; without it they ask, and call themselves again
 * with `isRetry` set.
 */
#include "shell/profile/ChangeProfileImagePage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "shell/profile/ProfileCreationPage.h"
#include "social/device/VoxelBustersManager.h"
#include "social/permissions/DevicePermissions.h"

namespace vandoria {

void ChangeProfileImagePage::OnFirstFrame() {
    // Inactive pages count too, since the profile page may be hidden while this one is shown.
    if (!profilePage) profilePage = FindByType<ProfileCreationPage>(Inactive::Include);
}

void ChangeProfileImagePage::SelectImageFromGallery(bool isRetry) {
    VoxelBustersManager& phone = VoxelBustersManager::Instance();
    if (phone.GalleryReadAndWriteAuthorized()) return profilePage->GetImageFromCameraRoll();
    // Asks once only: a retry that still lacks access ends here instead of asking again.
    if (!isRetry) phone.RequestMediaReadAndWriteAccess({this, [this] { SelectImageFromGallery(true); }});
}

void ChangeProfileImagePage::TakePhoto(bool isRetry) {
    IDevicePermissions& permissions = DevicePermissions::Instance();
    // A retry goes to the camera without a second check, unlike one for the gallery.
    if (isRetry || permissions.HasCameraPermissions()) return profilePage->CaptureImageFromCamera();
    permissions.RequestCameraPermissions({this, [this](const std::string&) { TakePhoto(true); }}, {});
}

void ChangeProfileImagePage::TakeRandomAvatar() {
    PlayFabAuthManager::Instance()->GenerateRandomAvatar();
}

}  // namespace vandoria
