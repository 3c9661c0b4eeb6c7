/*
 * Each function uses the enum's numeric value as an index into a list of names, so a list must
 * keep its enum's order; `at` throws `std::out_of_range` past the end.
 */
#include "platform/device/phone/PhoneRecords.h"

namespace vandoria::device {

const char* NameOf(Permission permission) {
    return std::array{"Camera", "Microphone", "Gallery", "Contacts", "Notifications"}.at(
        static_cast<size_t>(permission));
}

const char* NameOf(AccessStatus status) {
    return std::array{"NotDetermined", "Restricted", "Denied", "Authorized"}.at(static_cast<size_t>(status));
}

const char* NameOf(ComposerResult result) {
    return std::array{"Unknown", "Cancelled", "Sent", "Failed"}.at(static_cast<size_t>(result));
}

}  // namespace vandoria::device
