/*
 * Joins the phone's permission answers to the media system. What is already decided is passed on
 * at once and again after each decision, and a medium that needs leave is turned into an access
 * request to the phone.
 */
#include "app/game/MediaLeave.h"

#include "platform/device/phone/Phone.h"
#include "platform/rtc/capture/MediaSystem.h"

namespace vandoria {

using device::AccessStatus;
using device::Permission;

namespace {

Permission PermissionOf(rtc::Medium medium) {
    return medium == rtc::Medium::Camera ? Permission::Camera : Permission::Microphone;
}

// Empty means that the player has not been asked yet, which differs from false, a refusal.
std::optional<bool> AnswerOf(const device::Phone& phone, Permission permission) {
    if (phone.Status(permission) == AccessStatus::NotDetermined) return std::nullopt;
    return phone.Allows(permission);
}

void Learn(rtc::MediaSystem& media, const device::Phone& phone) {
    for (const rtc::Medium medium : {rtc::Medium::Camera, rtc::Medium::Microphone})
        media.Know(medium, AnswerOf(phone, PermissionOf(medium)));
}

}  // namespace

// The callbacks keep references to both objects, so neither may be destroyed while the other can
// still call them.
void KeepMediaLeave(rtc::MediaSystem& media, device::Phone& phone) {
    Learn(media, phone);
    phone.onDecided.Add(&phone, [&media, &phone](Permission) { Learn(media, phone); });
    media.KeepLeave([&phone](rtc::Medium medium, Callback<bool> answer) {
        phone.RequestAccess(PermissionOf(medium),
                            {answer.Life(), [answer](const device::Outcome<AccessStatus>& access) {
                                 answer(access.value == AccessStatus::Authorized);
                             }});
    });
}

}  // namespace vandoria
