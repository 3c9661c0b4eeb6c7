#pragma once

#include <string>

#include "server/api/Call.h"

namespace vandoria::server {

/// A token is its own proof, so this touches no database and any thread may ask.
bool IsRelayToken(const World& world, const std::string& player, const std::string& token);

}  // namespace vandoria::server
