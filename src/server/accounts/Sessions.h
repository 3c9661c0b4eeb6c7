#pragma once

#include <chrono>
#include <string>

#include "server/api/Call.h"

namespace vandoria::server {

/// A client logs in once a run and never renews, so this is longer than anyone leaves the game open.
inline constexpr std::chrono::days kSessionLife{30};

online::Entity EntityOf(const std::string& player);

/// Makes `player` the caller and returns his new ticket.
std::string StartSession(Call& call, const std::string& player);
/// Every ticket of the player stops working.
void EndSessionsOf(Call& call, const std::string& player);
/// Makes the ticket's player the caller, or refuses.
void ResumeSession(Call& call, const std::string& ticket);

}  // namespace vandoria::server
