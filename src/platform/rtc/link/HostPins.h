#pragma once

#include <string>
#include <vector>

namespace vandoria::rtc {

/// From now on, whatever the pipelines of this process look up for `host` is `addresses`, so that a connection made by
/// the name reaches the addresses that were checked, and no other that its servers might give meanwhile. The name
/// stays what a certificate is checked against. Other names are looked up as before. Any thread may call it.
void PinHost(const std::string& host, const std::vector<std::string>& addresses);

}  // namespace vandoria::rtc
