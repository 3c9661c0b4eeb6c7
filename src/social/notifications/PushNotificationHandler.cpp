/*
 * Waits after waking until the player can be registered, then fetches a push token from the phone
 * and passes it to the backend. A granted permission request runs through the same registration,
 * and its answer goes on to the listeners of the status event. Failures end in the log and raise
 * no event. Notifications are logged only while the component is enabled.
 */
#include "social/notifications/PushNotificationHandler.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/services/Preferences.h"
#include "platform/online/backend/BackendClient.h"

namespace vandoria {

using namespace device;

namespace {

bool IsLoggedIn() {
    return Service<online::BackendClient>().IsLoggedIn();
}

PlayFabUserData* PlayerData() {
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
    return session ? session->UserData.get() : nullptr;
}

void LogFailure(const std::string& error) {
    Log::Info("Remote notification registration failed with error. Error: {}", error);
}

}  // namespace

void PushNotificationHandler::OnAwake() {
    Run(RegisterAfterLogin());
}

void PushNotificationHandler::OnEnable() {
    Service<Phone>().onNotification.Add(this, &PushNotificationHandler::OnNotificationReceived);
}

void PushNotificationHandler::OnDisable() {
    Service<Phone>().onNotification.RemoveAll(this);
}

Task PushNotificationHandler::RegisterAfterLogin() {
    // Both are needed: `RegisterForPush` asks for no token without a login, and the player's data
    // takes the mark once the backend has accepted.
    co_await Until([] { return PlayerData() && IsLoggedIn(); });
    Log::Info("Registering android notifications!");
    RegisterForPush();
}

void PushNotificationHandler::RegisterForPush() {
    Log::Info("*** registering for push notification ***");
    // Without a login nothing is queued for later, so the caller has to come back.
    if (IsLoggedIn()) Service<Phone>().RegisterForPush({this, &PushNotificationHandler::OnToken});
}

void PushNotificationHandler::OnToken(const Outcome<std::string>& token) {
    if (token.error) return LogFailure(*token.error);
    Log::Info("Remote notification registration finished");
    Log::Info("*** Proceeding with Playfab!  ***");
    const auto registered = [] {
        Log::Info("*** Push Registration to Playfab Successful ***");
        // Looked up again because the reply comes later, when the session may be gone. The mark is
        // then skipped.
        if (PlayFabUserData* const player = PlayerData()) player->SubmitRegisteredForPushNotifications();
    };
    const auto refused = [](const BackendError& error) {
        Log::Info("Remote notification registration failed with error. Error playfab: {}", error.message);
    };
    Service<online::BackendClient>().RegisterPushDevice(
        {token.value, true, "Push notifications registered successfully"}, {this, registered}, {this, refused});
}

void PushNotificationHandler::RequestPermission() {
    if (!IsLoggedIn()) return;
    Log::Info("**** requesting permissions ****");
    // This way out raises no `onNotificationStatusChanged`. A caller that waits for the event has
    // to check the registration first, as `ChangeNotificationsPage` does.
    if (Service<Phone>().IsRegisteredForPush()) return;
    Log::Info("**** permissions never been requested. Requesting ****");
    constexpr NotificationOptions kAsked{NotificationOptions::Badge | NotificationOptions::Sound |
                                         NotificationOptions::Alert | NotificationOptions::AppNotificationSettings};
    Service<Phone>().RequestNotifications(kAsked, {this, &PushNotificationHandler::OnPermissionAnswered});
}

void PushNotificationHandler::OnPermissionAnswered(const Outcome<NotificationStatus>& status) {
    if (status.error) return LogFailure(*status.error);
    // Only `Authorized` itself stores the flag and registers. The event below goes out for every
    // status, a refusal included, and after the registration has been started.
    if (status.value == NotificationStatus::Authorized) {
        Service<Preferences>().SetInt("pushperm", 1);
        RegisterForPush();
    }
    onNotificationStatusChanged(status.value);
}

void PushNotificationHandler::OnNotificationReceived(const Notification& notification) {
    Log::Info("Notification Title:{}", notification.title);
    Log::Info("Notification subtitle:{}", notification.subtitle);
    Log::Info("Notification body:{}", notification.body);
    // The payload is optional, unlike the three texts above, and is tested before the loop
    // dereferences it.
    if (!notification.userInfo) return Log::Info("no payload found");
    for (const auto& [key, value] : *notification.userInfo) {
        Log::Info("Key = {}", key);
        Log::Info("value = {}", value);
    }
}

}  // namespace vandoria
