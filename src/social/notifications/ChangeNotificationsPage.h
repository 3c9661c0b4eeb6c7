#pragma once

#include "platform/device/phone/PhoneRecords.h"
#include "shell/pages/Page.h"

namespace vandoria {

/// Offers to turn notifications on.
class ChangeNotificationsPage : public Page {
public:
    /// Asks for the permission unless the phone is registered, and leads on either way.
    void EnableNotifications();
    void OnChange(device::NotificationStatus status);
    void DontWantNotifications() { ShowPage(nextPositivePage); }
    void SkipNotification();

    std::string nextPositivePage;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vandoria
