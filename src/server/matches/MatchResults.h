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

/// How a relayed match ended for one of its players.
struct MatchResult {
    /// Tells one match from another.
    std::string id;
    UtcTime started;
    Outcome outcome = Outcome::Draw;
};

/// The relay's word on the matches that have ended lately, kept in memory for the rewards that follow them. Any thread
/// may use it.
class MatchResults {
public:
    /// `players` and `outcomes` by slot, as the relay knows them.
    void Add(const std::string& match, UtcTime started, const std::vector<std::string>& players,
             const std::vector<Outcome>& outcomes);
    /// The player's, oldest first.
    std::vector<MatchResult> Of(const std::string& player) const;

private:
    mutable std::mutex turn;
    /// The newest last.
    std::map<std::string, std::deque<MatchResult>> byPlayer;
    /// Whose each result is, the oldest first, so that the oldest goes first.
    std::deque<std::string> order;
};

}  // namespace vandoria::server
