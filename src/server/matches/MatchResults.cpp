#include "server/matches/MatchResults.h"

namespace vandoria::server {
namespace {

/// Rewards are asked for at once, so a few minutes of matches are plenty; this holds over an hour of a full relay.
constexpr std::size_t kMostEntries = 1 << 16;

}  // namespace

void MatchResults::Add(const std::string& match, UtcTime started, const std::vector<std::string>& players,
                       const std::vector<Outcome>& outcomes) {
    const std::scoped_lock lock(turn);
    for (std::size_t slot = 0; slot < players.size() && slot < outcomes.size(); ++slot) {
        byPlayer[players[slot]].push_back({match, started, outcomes[slot]});
        order.push_back(players[slot]);
    }
    while (order.size() > kMostEntries) {
        const auto oldest = byPlayer.find(order.front());
        oldest->second.pop_front();
        if (oldest->second.empty()) byPlayer.erase(oldest);
        order.pop_front();
    }
}

std::vector<MatchResult> MatchResults::Of(const std::string& player) const {
    const std::scoped_lock lock(turn);
    const auto results = byPlayer.find(player);
    return results == byPlayer.end() ? std::vector<MatchResult>()
                                     : std::vector<MatchResult>(results->second.begin(), results->second.end());
}

}  // namespace vandoria::server
