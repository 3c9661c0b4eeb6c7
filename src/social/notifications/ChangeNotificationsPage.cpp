/*
 * Leads the player on from the question about notifications. The page listens to the push handler
 * only while it is enabled, and the next page depends on the status that reaches `OnChange`, from
 * the handler's event or from a direct call.
 */
#include "social/notifications/ChangeNotificationsPage.h"

#include "platform/device/phone/Phone.h"
#include "shell/core/GameEventsManager.h"
#include "social/notifications/PushNotificationHandler.h"

namespace vandoria {

void ChangeNotificationsPage::OnEnable() {
    PushNotificationHandler::Instance()->onNotificationStatusChanged.Add(this, &ChangeNotificationsPage::OnChange);
}

void ChangeNotificationsPage::OnDisable() {
    if (const auto push = PushNotificationHandler::IfExists()) push->onNotificationStatusChanged.RemoveAll(this);
}

void ChangeNotificationsPage::EnableNotifications() {
    const device::Phone& phone = Service<device::Phone>();
    // An unregistered phone moves on later, when the handler raises its event. Registering raises
    // none, so the other branch calls `OnChange` itself.
    if (!phone.IsRegisteredForPush()) return PushNotificationHandler::Instance()->RequestPermission();
    PushNotificationHandler::Instance()->RegisterForPush();
    OnChange(phone.NotificationSettings());
}

void ChangeNotificationsPage::OnChange(device::NotificationStatus status) {
    // Relies on the order of the enum: `Authorized` and whatever ranks above it lead to the
    // invitations.
    ShowPage(status < device::NotificationStatus::Authorized ? "DashboardPage" : "FriendInvitationsPage");
}

void ChangeNotificationsPage::SkipNotification() {
    GameEventsManager::Instance()->OnDashBoardPage();
}

}  // namespace vandoria
