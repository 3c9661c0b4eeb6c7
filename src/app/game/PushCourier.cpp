/*
 * Asks the backend for waiting notices at a fixed interval and hands each one to the phone as a
 * push message.
 */
#include "app/game/PushCourier.h"

#include "platform/device/phone/Phone.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/online/wire/Notices.h"

namespace vandoria {

void PushCourier::Update(double seconds) {
    // The countdown comes last in the condition, so it stands still while the phone is
    // unregistered or nobody is logged in.
    if (!phone.IsRegisteredForPush() || !backend.IsLoggedIn() || (untilNextRound -= seconds) > 0) return;
    untilNextRound = kInterval;
    const auto deliver = [this](const online::Notices& post) {
        for (const online::Notice& notice : post.notices) {
            phone.Receive({.title = "Vandoria", .body = notice.text, .userInfo = notice.payload});
        }
    };
    backend.CollectNotices(phone.pushToken, {this, deliver}, {});
}

}  // namespace vandoria
