/*
 * Opens the way to a page if no checked permission on its list is missing, and otherwise shows the
 * page that asks for them.
 */
#include "social/permissions/PageWithRequiredPermissions.h"

#include <algorithm>

#include "shell/pages/PagesManager.h"
#include "social/permissions/DevicePermissions.h"

namespace vandoria {
namespace {

bool IsMissing(Permissions permission) {
    const IDevicePermissions& device = DevicePermissions::Instance();
    return (permission == Permissions::CAMERA && !device.HasCameraPermissions()) ||
           (permission == Permissions::MICHROPHONE && !device.HasMicrophonePermission());
}

}  // namespace

void PageWithRequiredPermissions::ShowPage() {
    // An empty list, or one with only unchecked kinds such as `MEDIA`, raises `events` at once.
    if (std::ranges::none_of(permissionsRequired, IsMissing)) return events();
    PagesManager::Instance()->ShowPagesWithName("MicAndCamRequestPage");
}

}  // namespace vandoria
