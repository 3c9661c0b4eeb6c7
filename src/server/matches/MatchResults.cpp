#include "server/matches/MatchResults.h"

#include <algorithm>

#include <fmt/format.h>

namespace vandoria::server {
namespace {

/// Rewards are asked for at once, so a few minutes of matches are plenty; this holds over an hour of a full relay.
constexpr std::size_t kMostEntries = 1 << 16;

}  // namespace

/// The id is stored with what the match paid, so it bears the time too: serial numbers start again with the relay.
void MatchResults::Begin(std::uint64_t match, const std::string& player, UtcTime started) {
    const std::scoped_lock lock(turn);
    const std::string id = fmt::format("relay:{}:{}", match, started.time_since_epoch().count());
    Push(player, {.match = match, .id = id, .started = started});
}

void MatchResults::Decide(std::uint64_t match, UtcTime ended, const std::vector<std::string>& players,
                          const std::vector<Outcome>& outcomes) {
    const std::scoped_lock lock(turn);
    for (std::size_t slot = 0; slot < players.size() && slot < outcomes.size(); ++slot) {
        const auto results = byPlayer.find(players[slot]);
        if (results == byPlayer.end()) continue;
        const auto found = std::ranges::find(results->second, match, &MatchResult::match);
        if (found == results->second.end() || found->ended) continue;
        found->ended = ended;
        found->outcome = outcomes[slot];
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
