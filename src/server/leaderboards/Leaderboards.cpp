/*
 * Stores one score per player and statistic, and serves pages of the ranking, from the top or
 * around the caller. AddScore is the only writer, and EnterLeaderboard goes through it. Standings
 * and PositionOf must rank by the same order, score first, then time reached, then player id, or
 * the page around a player would miss him.
 */
#include "server/leaderboards/Leaderboards.h"

#include <algorithm>

#include "server/Features.h"
#include "server/accounts/Profiles.h"
#include "server/api/Api.h"
#include "server/economy/Inventory.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr int kMostEntries = 100;

/// A player and his score.
using Standing = std::tuple<std::string, int>;

/// Of equal scores, the one reached first ranks higher.
std::vector<Standing> Standings(Call& call, const LeaderboardRequest& request, int first) {
    // Checked before the query because a negative LIMIT means no limit at all in SQLite.
    if (request.maxEntries < 1 || request.maxEntries > kMostEntries) throw Invalid("Ask for 1 to 100 entries");
    return call.db.Rows<std::string, int>(
        "SELECT player, score FROM scores WHERE statistic = ? ORDER BY score DESC, reached, player LIMIT ? OFFSET ?",
        request.statistic, request.maxEntries, first);
}

LeaderboardResult Present(Call& call, const std::vector<Standing>& standings, int position) {
    LeaderboardResult result;
    for (const auto& [player, score] : standings) {
        const PlayerProfile profile = ProfileOf(call, player);
        result.entries.push_back({player, profile.displayName, profile.avatarUrl, position++, score});
    }
    return result;
}

// Counts those who rank ahead of the caller, so the leader is at 0. He needs a row of his own:
// without one the join is empty and the count is 0 as well, which would look like first place.
int PositionOf(Call& call, const std::string& statistic) {
    constexpr Sql kCountBetter =
        "SELECT count(*) FROM scores own JOIN scores other USING (statistic) "
        "WHERE statistic = ? AND own.player = ? AND other.score >= own.score "
        "AND (other.score > own.score OR (other.reached, other.player) < (own.reached, own.player))";
    return call.db.Value<int>(kCountBetter, statistic, call.player).value();
}

LeaderboardResult GetTop(Call& call, const LeaderboardRequest& request) {
    return Present(call, Standings(call, request, 0), 0);
}

/// A caller without a score is entered for the length of this read, to show where he would stand.
LeaderboardResult GetAroundPlayer(Call& call, const LeaderboardAroundPlayerRequest& request) {
    EnterLeaderboard(call, request.statistic);
    // Half of the other entries go above him: for 5 entries at position 10, two are above and the
    // page starts at 8. At position 1 it starts at 0 instead of -1. The lower bound of 1 only
    // keeps this arithmetic in range; Standings still refuses a bad maxEntries.
    const int above = (std::max(request.maxEntries, 1) - 1) / 2;
    const int first = std::max(0, PositionOf(call, request.statistic) - above);
    const std::vector<Standing> standings = Standings(call, request, first);
    // The standings must be read before this, while his temporary entry still counts.
    call.transaction.Restart();
    return Present(call, standings, first);
}

}  // namespace

std::optional<int> ScoreOf(Call& call, const std::string& statistic) {
    return call.db.Value<int>("SELECT score FROM scores WHERE statistic = ? AND player = ?", statistic, call.player);
}

void EnterLeaderboard(Call& call, const std::string& statistic) {
    if (!ScoreOf(call, statistic)) AddScore(call, statistic, 0);
}

int AddScore(Call& call, const std::string& statistic, int change) {
    // A missing score counts as 0, and the result stops there: 3 with a change of -5 gives 0. The
    // time is renewed on every write, so a player who drops and climbs back ranks behind those who
    // held that score meanwhile.
    const int score = std::max(0, CheckedSum(ScoreOf(call, statistic).value_or(0), change));
    call.db.Run("REPLACE INTO scores (statistic, player, score, reached) VALUES (?, ?, ?, ?)", statistic, call.player,
                score, call.now);
    return score;
}

void ServeLeaderboards(Api& api) {
    api.Serve(GetTop);
    api.Serve(GetAroundPlayer);
}

}  // namespace vandoria::server
