#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vandoria {

/// The kind of phone at the other end of a call, which decides how its camera's picture is turned.
enum class DeviceFamily : int32_t { Unkown = 0, Android = 1, IOS = 2 };

/// The enumerator's name, as the presence line carries it.
std::string_view NameOf(DeviceFamily family);
/// None for a name other than "Android" and "IOS".
std::optional<DeviceFamily> KnownFamily(std::string_view name);

}  // namespace vandoria
