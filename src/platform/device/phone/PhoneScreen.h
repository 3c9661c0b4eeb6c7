#pragma once

#include "platform/device/phone/PhoneRecords.h"

namespace vandoria::device {

/// The sheets that a phone would put over the game. The `Phone` opens one at a time, and each calls back once, as it
/// closes.
class PhoneScreen {
public:
    virtual ~PhoneScreen() = default;

    virtual void AskPermission(Permission permission, Callback<bool> allowed) = 0;
    /// Says what the notifications would do; a plain request for the permission unless the screen says more.
    virtual void AskForNotifications(NotificationOptions options, Callback<bool> allowed) {
        (void)options;
        AskPermission(Permission::Notifications, std::move(allowed));
    }
    /// The game has no focus until it closes.
    virtual void ShowSettings(Callback<> closed) = 0;
    /// Both give nothing when the player cancels.
    virtual void PickPicture(const std::vector<std::string>& files, Callback<const ImageData&> picked) = 0;
    virtual void TakePhoto(Callback<const ImageData&> taken) = 0;
    /// Without recipients it is the share sheet. Taking the text counts as sending it.
    virtual void ShowMessage(const std::vector<std::string>& recipients, const std::string& text,
                             Callback<ComposerResult> closed) = 0;

    /// A banner that goes by itself, and holds up no sheet.
    virtual void ShowNotification(const Notification& notification) = 0;
};

}  // namespace vandoria::device
