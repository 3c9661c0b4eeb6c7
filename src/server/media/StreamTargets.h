#pragma once

#include <optional>
#include <string>

#include "server/AccessLimits.h"

namespace vandoria::server {

/// Refuses anything but an rtmp:// or rtmps:// address at one of the allowed hosts. The refusal never quotes the
/// address, which holds the streamer's key.
void RequireStreamTarget(const AccessLimits& limits, const std::string& address);

/// Whether `address` may be connected to now: its host is looked up, and every address it has must be a public one.
/// The host is then pinned to those addresses, so that the connection, which keeps the name for the platform and its
/// certificate, reaches what was checked. Nothing when it may not be reached.
std::optional<std::string> PinStreamTarget(const AccessLimits& limits, const std::string& address);

}  // namespace vandoria::server
