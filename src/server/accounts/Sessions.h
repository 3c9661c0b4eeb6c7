#pragma once

#include <chrono>
#include <stop_token>
#include <string>

#include "server/api/Call.h"

namespace vandoria::server {

/// A client logs in once a run and never renews, so this is longer than anyone leaves the game open.
inline constexpr std::chrono::days kSessionLife{30};

online::Entity EntityOf(const std::string& player);

/// What a session is known by besides its player.
struct SessionMarks {
    /// The digest of the device id it logged in with or linked; empty when it has not said.
    std::string device;
    /// Begun with a handed-out id, so that it ends with it at a password reset.
    bool handedOut = false;
};

/// Makes `player` the caller and returns his new ticket. When the player holds more than `most-sessions`, his oldest
/// end.
std::string StartSession(Call& call, const std::string& player, const SessionMarks& marks = {});
/// Every ticket of the player stops working.
void EndSessionsOf(Call& call, const std::string& player);
/// Deletes the sessions that have expired, which no request can resume, and returns how many, in short runs between
/// which requests have the database; it ends early once `stop` is requested. Their players' next logins do not wait
/// for it.
int SweepExpiredSessions(World& world, const std::stop_token& stop = {});
/// Makes the ticket's player the caller, or refuses.
void ResumeSession(Call& call, const std::string& ticket);

}  // namespace vandoria::server
