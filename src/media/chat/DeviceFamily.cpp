/*
 * Translates a family to its name on the presence line and back, matching case exactly; "Unkown"
 * is written but reads back as none, so it never counts as known.
 */
#include "media/chat/DeviceFamily.h"

namespace vandoria {

std::string_view NameOf(DeviceFamily family) {
    switch (family) {
        case DeviceFamily::Android: return "Android";
        case DeviceFamily::IOS: return "IOS";
        case DeviceFamily::Unkown: break;
    }
    return "Unkown";
}

std::optional<DeviceFamily> KnownFamily(std::string_view name) {
    if (name == "Android") return DeviceFamily::Android;
    if (name == "IOS") return DeviceFamily::IOS;
    return std::nullopt;
}

}  // namespace vandoria
