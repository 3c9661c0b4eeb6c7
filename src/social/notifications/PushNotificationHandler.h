#pragma once

#include "platform/base/Event.h"
#include "platform/device/phone/PhoneRecords.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

/// Hands the phone's push token to the backend once the player's data has loaded, and logs what arrives.
class PushNotificationHandler : public VMSingleton<PushNotificationHandler> {
public:
    /// Fails, with a line in the log, while notifications are not allowed.
    void RegisterForPush();
    /// Registers after a grant. Does nothing before the login, or on a phone that is registered already.
    void RequestPermission();

    /// The answer to `RequestPermission`.
    Event<device::NotificationStatus> onNotificationStatusChanged;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    Task RegisterAfterLogin();
    void OnPermissionAnswered(const device::Outcome<device::NotificationStatus>& status);
    void OnToken(const device::Outcome<std::string>& token);
    void OnNotificationReceived(const device::Notification& notification);
};

}  // namespace vandoria
