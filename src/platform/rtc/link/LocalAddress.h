#pragma once

#include <string>

namespace vandoria::rtc {

/// The numeric address of this machine from which `host` is reached. Nothing is sent to find it, but a name is looked
/// up, which may wait. Throws when there is no way there.
std::string LocalAddressTowards(const std::string& host);

}  // namespace vandoria::rtc
