#include "server/accounts/Sessions.h"

#include <algorithm>

namespace vandoria::server {

using namespace online;

namespace {

/// Each run is a transaction of its own, short enough that requests hardly wait behind it.
constexpr int kSweptAtOnce = 500;

/// A client logs in afresh each run and never says goodbye, so the oldest sessions make way. A player over his
/// sessions is over by one unless the limit was lowered, and then the loop ends the rest once.
void EndOldestSessionsOf(Call& call, const std::string& player) {
    const int most = std::max(call.world.options.access.mostSessions, 1);
    while (call.db.Exists("SELECT 1 FROM sessions WHERE player = ? LIMIT 1 OFFSET ?", player, most)) {
        call.db.Run(
            "DELETE FROM sessions WHERE digest = (SELECT digest FROM sessions WHERE player = ? AND digest != ? "
            "ORDER BY expires LIMIT 1)",
            player, call.session);
    }
}

}  // namespace

Entity EntityOf(const std::string& player) {
    return {.id = player, .type = "player"};
}

std::string StartSession(Call& call, const std::string& player, const SessionMarks& marks) {
    const std::string ticket = call.vault.NewSecret();
    call.player = player;
    call.session = call.vault.Digest(ticket);
    call.db.Run("INSERT INTO sessions (digest, player, device, handed_out, expires) VALUES (?, ?, ?, ?, ?)",
                call.session, player, marks.device, int64_t{marks.handedOut}, call.now + kSessionLife);
    EndOldestSessionsOf(call, player);
    return ticket;
}

void EndSessionsOf(Call& call, const std::string& player) {
    call.db.Run("DELETE FROM sessions WHERE player = ?", player);
}

/// In runs of the key, so that no index by expiry costs every login a write.
int SweepExpiredSessions(World& world) {
    int swept = 0;
    for (std::string after;;) {
        Call call(world, "");
        const std::string last =
            call.db
                .Value<std::string>(
                    "SELECT max(digest) FROM (SELECT digest FROM sessions WHERE digest > ? ORDER BY digest LIMIT ?)",
                    after, kSweptAtOnce)
                .value_or("");
        if (last.empty()) return swept;
        swept += call.db.Run("DELETE FROM sessions WHERE digest > ? AND digest <= ? AND expires <= ?", after, last,
                             call.now);
        call.transaction.Commit();
        after = last;
    }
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
