#include "server/matches/MatchResults.h"

#include <algorithm>

namespace vandoria::server {
namespace {

/// Rewards are asked for at once, so a few minutes of matches are plenty; this holds over an hour of a full relay.
constexpr std::size_t kMostEntries = 1 << 16;

}  // namespace

void MatchResults::Begin(const std::string& match, UtcTime started, const std::vector<std::string>& players) {
    const std::scoped_lock lock(turn);
    for (const std::string& player : players) Push(player, {match, started, std::nullopt, std::nullopt});
}

void MatchResults::Add(const std::string& match, UtcTime started, UtcTime ended,
                       const std::vector<std::string>& players, const std::vector<Outcome>& outcomes) {
    const std::scoped_lock lock(turn);
    for (std::size_t slot = 0; slot < players.size() && slot < outcomes.size(); ++slot) {
        std::deque<MatchResult>& results = byPlayer[players[slot]];
        const auto going =
            std::find_if(results.rbegin(), results.rend(), [](const MatchResult& result) { return !result.ended; });
        if (going == results.rend()) {
            Push(players[slot], {match, started, ended, outcomes[slot]});
        } else {
            going->ended = ended;
            going->outcome = outcomes[slot];
        }
    }
}

std::vector<MatchResult> MatchResults::Of(const std::string& player) const {
    const std::scoped_lock lock(turn);
    const auto results = byPlayer.find(player);
    return results == byPlayer.end() ? std::vector<MatchResult>()
                                     : std::vector<MatchResult>(results->second.begin(), results->second.end());
}

/// With the lock held.
void MatchResults::Push(const std::string& player, MatchResult result) {
    byPlayer[player].push_back(std::move(result));
    order.push_back(player);
    while (order.size() > kMostEntries) {
        const auto oldest = byPlayer.find(order.front());
        oldest->second.pop_front();
        if (oldest->second.empty()) byPlayer.erase(oldest);
        order.pop_front();
    }
}

}  // namespace vandoria::server
