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
    /// Tells one match from another.
    std::string id;
    UtcTime started;
    /// Both unknown while it goes on, and for good when it never ends with a decision.
    std::optional<UtcTime> ended;
    std::optional<Outcome> outcome;
};

/// The relay's word on the matches that have begun and ended lately, kept in memory for the rewards that follow them.
/// Any thread may use it.
class MatchResults {
public:
    /// `players` by slot, as the relay knows them.
    void Begin(const std::string& match, UtcTime started, const std::vector<std::string>& players);
    /// Ends, for each of `players`, his newest match that goes on, or adds one when none does. `outcomes` by slot.
    void Add(const std::string& match, UtcTime started, UtcTime ended, const std::vector<std::string>& players,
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
