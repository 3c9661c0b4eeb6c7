#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "platform/online/http/HttpClient.h"
#include "platform/rtc/client/ConnectionOptions.h"
#include "platform/rtc/link/Signalling.h"

namespace vandoria::rtc {

/// Nothing unless `url` is an http or https address.
std::optional<std::string> HostOf(const std::string& url);

/// Holds a place in a channel, from `Join` to its destruction. Both wait for the forwarding unit.
class Signaller {
public:
    Signaller(const ConnectionOptions& options, const std::string& trustedCertificates);
    ~Signaller();

    /// Returns the unit's answer. Throws when it refuses or cannot be reached, and on a stop.
    std::string Join(const std::string& offer, const std::stop_token& stop);

private:
    online::HttpRequest RequestTo(const char* path, std::string body) const;

    const ConnectionOptions& options;
    online::HttpClient http;
    std::string member;
};

}  // namespace vandoria::rtc
