#pragma once

#include <optional>
#include <string>

#include "server/AccessLimits.h"

namespace vandoria::server {

/// Refuses anything but an rtmp:// or rtmps:// address at one of the allowed hosts. The refusal never quotes the
/// address, which holds the streamer's key.
void RequireStreamTarget(const AccessLimits& limits, const std::string& address);

/// Where to connect for `address` now: its host is looked up, and every address it has must be a public one. A plain
/// rtmp:// address then names the checked address itself, so that a second look-up cannot lead elsewhere; an rtmps://
/// one keeps its name, against which its certificate is checked. Nothing when it may not be reached.
std::optional<std::string> PinStreamTarget(const AccessLimits& limits, const std::string& address);

}  // namespace vandoria::server
