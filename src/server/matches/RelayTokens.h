#pragma once

#include <optional>
#include <string>

#include "server/api/Call.h"

namespace vandoria::server {

/// The token that the services hand that player with that ticket, while it holds. A token is its own proof, so this
/// touches no database and any thread may ask.
std::optional<std::string> RelayTokenOf(const World& world, const std::string& player, const std::string& ticket);
bool IsRelayToken(const World& world, const std::string& player, const std::string& token);

/// Ends every relay token that the player holds; those handed out afterwards hold again.
void RevokeRelayTokens(Call& call, const std::string& player);

/// Once, before the relay opens.
void LoadRelayGenerations(World& world);

}  // namespace vandoria::server
