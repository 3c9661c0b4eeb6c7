/*
 * Fills a version 4 GUID pattern with random hexadecimal digits; the fixed 4 is the version, and
 * the place marked v takes 8, 9, a or b, the standard variant.
 */
#include "platform/device/services/SecretGuid.h"

#include <random>
#include <string_view>

namespace vandoria::device {

std::string SecretGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariants = "89ab";
    std::random_device chance;
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = kDigits[chance() % kDigits.size()];
        if (place == 'v') place = kVariants[chance() % kVariants.size()];
    }
    return guid;
}

}  // namespace vandoria::device
