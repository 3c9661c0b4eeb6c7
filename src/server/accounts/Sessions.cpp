#include "server/accounts/Sessions.h"

#include <algorithm>

namespace vandoria::server {

using namespace online;

Entity EntityOf(const std::string& player) {
    return {.id = player, .type = "player"};
}

std::string StartSession(Call& call, const std::string& player) {
    const std::string ticket = call.vault.NewSecret();
    call.player = player;
    call.session = call.vault.Digest(ticket);
    call.db.Run("DELETE FROM sessions WHERE expires <= ?", call.now);
    call.db.Run("INSERT INTO sessions (digest, player, expires) VALUES (?, ?, ?)", call.session, player,
                call.now + kSessionLife);
    // A client logs in afresh each run and never says goodbye, so the oldest sessions make way.
    call.db.Run(
        "DELETE FROM sessions WHERE digest IN (SELECT digest FROM sessions WHERE player = ?1 AND digest != ?2 "
        "ORDER BY expires DESC LIMIT -1 OFFSET ?3)",
        player, call.session, std::max(call.world.options.access.mostSessions - 1, 0));
    return ticket;
}

void EndSessionsOf(Call& call, const std::string& player) {
    call.db.Run("DELETE FROM sessions WHERE player = ?", player);
}

void ResumeSession(Call& call, const std::string& ticket) {
    call.session = call.vault.Digest(ticket);
    const auto player = call.db.Value<std::string>("SELECT player FROM sessions WHERE digest = ? AND expires > ?",
                                                   call.session, call.now);
    if (!player)
        throw Refusal(Status::Unauthorized, "NotAuthenticated", "The session ticket is missing or has expired");
    call.player = *player;
}

}  // namespace vandoria::server
