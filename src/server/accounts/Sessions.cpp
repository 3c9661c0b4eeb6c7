#include "server/accounts/Sessions.h"

#include <algorithm>
#include <thread>

namespace vandoria::server {

using namespace online;

namespace {

/// Each run is a transaction of its own, of a few milliseconds, so that a request waits for one at most.
constexpr int kSweptAtOnce = 256;
/// A reader may keep the copying from reaching the end of the log; the sweep then goes on regardless.
constexpr std::chrono::milliseconds kLongestCopyWait{500};

/// Deletes one run of expired sessions, found by the index on expiry so that no live one is read, and says how many.
int SweepOneRun(World& world) {
    Call call(world, "");
    const int swept =
        call.db.Run("DELETE FROM sessions WHERE digest IN (SELECT digest FROM sessions WHERE expires <= ? LIMIT ?)",
                    call.now, kSweptAtOnce);
    call.transaction.Commit();
    return swept;
}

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

/// Between runs the sweep waits as long as the run held the database, for the requests that queued behind it: the lock
/// favours whoever holds it, and a sweep that took it straight back would hold off every request until its end. It
/// waits for its deletions to be copied out of the log too, which would otherwise grow until requests copy it.
int SweepExpiredSessions(World& world, const std::stop_token& stop) {
    int swept = 0;
    while (!stop.stop_requested()) {
        const auto start = std::chrono::steady_clock::now();
        const int run = SweepOneRun(world);
        swept += run;
        if (run < kSweptAtOnce) break;
        std::this_thread::sleep_for(std::chrono::steady_clock::now() - start);
        world.database.AwaitCopying(kLongestCopyWait);
    }
    return swept;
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
