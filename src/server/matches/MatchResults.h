#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "server/matches/Referee.h"

namespace vandoria::server {

/// A relayed match of one of its players: the time he spent in it, and how it ended for him once the relay knows.
struct MatchResult {
    /// The serial number of the match's room, which no other match of this run of the relay shares.
    std::uint64_t match = 0;
    /// Tells one match from another, across runs too.
    std::string id;
    /// His first sealed input.
    UtcTime started;
    /// Both unknown while it goes on, and for good when it never ends with a decision.
    std::optional<UtcTime> ended;
    std::optional<Outcome> outcome;
};

/// The relay's word on the matches that have begun and ended lately, kept in memory for the rewards that follow them.
/// Any thread may use it.
class MatchResults {
public:
    /// The player plays in that match from `started` on.
    void Begin(std::uint64_t match, const std::string& player, UtcTime started);
    /// Ends that match for each of `players` who has begun it; the others never played it. Both by slot.
    void Decide(std::uint64_t match, UtcTime ended, const std::vector<std::string>& players,
                const std::vector<Outcome>& outcomes);
    /// The player's, oldest first.
    std::vector<MatchResult> Of(const std::string& player) const;

private:
    void Push(const std::string& player, MatchResult result);

    mutable std::mutex turn;
    /// The newest last.
    std::map<std::string, std::deque<MatchResult>> byPlayer;
    /// Whose each result is, the oldest first, so that the oldest goes first.
    std::deque<std::string> order;
};

}  // namespace vandoria::server
