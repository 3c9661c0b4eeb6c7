#include "server/economy/Grants.h"

#include <algorithm>
#include <tuple>

#include "server/accounts/UserData.h"
#include "server/leaderboards/Leaderboards.h"

namespace vandoria::server {

using namespace online;

namespace {

/// The items of a pack that gives one of them, as its custom data lists them.
struct PackContents {
    std::vector<std::string> items;

    void Describe(JsonCursor& json) { json("items", items); }
};

std::vector<std::string> DropsOf(const CatalogItem& pack) {
    return TryFromJson<PackContents>(pack.CustomData, JsonDialect::Plain).value_or(PackContents{}).items;
}

/// A match that the caller may have played, and what it gives.
struct PlayedMatch {
    UtcTime started;
    std::string id;
    MatchReward reward;
    /// Until when he played it.
    UtcTime ended;

    bool operator<(const PlayedMatch& other) const { return std::tie(started, id) < std::tie(other.started, other.id); }
};

/// A relayed match that its rules never decide is over when it has gone on this many matches' length.
constexpr int kUndecidedMatchLengths = 2;

/// The times that the caller spent in relayed matches, decided or not, each a match's length at least.
std::vector<std::pair<UtcTime, UtcTime>> RelayedSpans(Call& call, const std::vector<MatchResult>& relayed) {
    std::vector<std::pair<UtcTime, UtcTime>> spans;
    for (const MatchResult& result : relayed) {
        const UtcTime ended = result.ended.value_or(result.started + kUndecidedMatchLengths * call.data.matchLength);
        spans.emplace_back(result.started, std::max(ended, result.started + call.data.matchLength));
    }
    return spans;
}

/// Those that have lasted a match's length and began after `since`, oldest first. The relay tells how a match
/// between players ended. Of one against the game's bots, only a battle log tells, and not how it ended; so a log pays
/// nothing for time that its player spent in a relayed match, or in another log that paid. A log lasts until it was
/// closed, or a match's length when it closed sooner or never.
std::vector<PlayedMatch> MatchesSince(Call& call, UtcTime since) {
    const UtcTime latestStart = call.now - call.data.matchLength;
    const std::vector<MatchResult> relayed = call.world.matchResults.Of(call.player);
    const std::vector<std::pair<UtcTime, UtcTime>> relayedSpans = RelayedSpans(call, relayed);
    std::vector<PlayedMatch> matches;
    // A log that was closed before its time is no match.
    constexpr Sql kBotMatches =
        "SELECT id, started, max(coalesce(finished, 0), started + ?4) FROM battles AS log "
        "WHERE player = ?1 AND opponent = '' AND started BETWEEN ?2 AND ?3 AND coalesce(finished - started >= ?4, 1) "
        "AND NOT EXISTS (SELECT 1 FROM match_earnings JOIN battles AS paid ON paid.id = match_earnings.battle "
        "WHERE match_earnings.player = ?1 AND paid.id != log.id "
        "AND paid.started < max(coalesce(log.finished, 0), log.started + ?4) "
        "AND log.started < max(coalesce(paid.finished, 0), paid.started + ?4))";
    for (const auto& [battle, started, ended] : call.db.Rows<std::string, UtcTime, UtcTime>(
             kBotMatches, call.player, since, latestStart, call.data.matchLength.count())) {
        const bool relayedMeanwhile = std::ranges::any_of(
            relayedSpans, [&](const auto& span) { return started < span.second && span.first < ended; });
        if (!relayedMeanwhile) matches.push_back({started, battle, call.data.bestMatchReward, ended});
    }
    for (const MatchResult& result : relayed) {
        if (!result.outcome || result.started < since || result.started > latestStart) continue;
        matches.push_back({result.started, result.id, call.data.matchRewards[static_cast<size_t>(*result.outcome)],
                           result.started + call.data.matchLength});
    }
    std::sort(matches.begin(), matches.end());
    return matches;
}

/// Gives each of the caller's matches that has become due what it owes, oldest first.
void OpenEarnings(Call& call) {
    const std::optional<UtcTime> last = call.db.Value<UtcTime>(
        "SELECT started FROM match_earnings WHERE player = ? ORDER BY started DESC LIMIT 1", call.player);
    UtcTime next = last ? *last + call.data.matchLength : UtcTime{};
    for (const auto& [started, id, reward, ended] : MatchesSince(call, next)) {
        if (started < next) continue;
        call.db.Run(
            "INSERT INTO match_earnings (player, battle, started, gems, coins, prestige) VALUES (?, ?, ?, ?, ?, ?)",
            call.player, id, started, reward.gems, reward.coins, reward.prestige);
        next = std::max(started + call.data.matchLength, ended);
    }
    call.db.Run(
        "DELETE FROM match_earnings WHERE player = ?1 AND battle IN (SELECT battle FROM match_earnings "
        "WHERE player = ?1 ORDER BY started DESC LIMIT -1 OFFSET ?2)",
        call.player, std::max(call.world.options.grants.battlesKept, 1));
}

}  // namespace

bool BelievesClients(const Call& call) {
    return call.world.options.grants.believeClients;
}

Refusal NotEarned() {
    return {Status::Forbidden, "NotEarned", "Nothing in the game has given you that"};
}

bool DrawFromMatches(Call& call, Earning earning, int amount) {
    if (amount <= 0) return true;
    OpenEarnings(call);
    constexpr Sql kFind[] = {
        "SELECT battle FROM match_earnings WHERE player = ? AND gems >= ? ORDER BY started LIMIT 1",
        "SELECT battle FROM match_earnings WHERE player = ? AND coins >= ? ORDER BY started LIMIT 1",
        "SELECT battle FROM match_earnings WHERE player = ? AND prestige >= ? ORDER BY started LIMIT 1"};
    constexpr Sql kTake[] = {"UPDATE match_earnings SET gems = gems - ? WHERE player = ? AND battle = ?",
                             "UPDATE match_earnings SET coins = coins - ? WHERE player = ? AND battle = ?",
                             "UPDATE match_earnings SET prestige = prestige - ? WHERE player = ? AND battle = ?"};
    const auto kind = static_cast<size_t>(earning);
    const std::optional<std::string> battle = call.db.Value<std::string>(kFind[kind], call.player, amount);
    if (!battle) return false;
    call.db.Run(kTake[kind], amount, call.player, *battle);
    return true;
}

bool ClaimPrize(Call& call, const std::string& item) {
    const int prestige = ScoreOf(call, kPrestigeStatistic).value_or(0);
    const std::vector<TrophyPrize> recorded = PlayerData(call, call.player).Read<TrophyRoad>(kTrophyRoadKey).prizes;
    constexpr Sql kClaim =
        "INSERT INTO claimed_prizes (player, threshold, item) VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1";
    for (const TrophyPrize& prize : call.data.trophyRoad) {
        if (prize.item != item || prize.threshold > prestige || std::ranges::count(recorded, prize)) continue;
        if (call.db.Value<int>(kClaim, call.player, prize.threshold, prize.item)) return true;
    }
    return false;
}

void OweDrop(Call& call, const CatalogItem& pack) {
    if (!DropsOf(pack).empty())
        call.db.Run("INSERT INTO owed_drops (player, pack) VALUES (?, ?)", call.player, pack.ItemId);
}

bool CollectDrop(Call& call, const std::string& item) {
    for (const auto& [id, pack] :
         call.db.Rows<int, std::string>("SELECT id, pack FROM owed_drops WHERE player = ? ORDER BY id", call.player)) {
        const CatalogItem* listed = call.data.FindItem(pack);
        if (!listed || !std::ranges::count(DropsOf(*listed), item)) continue;
        call.db.Run("DELETE FROM owed_drops WHERE id = ?", id);
        return true;
    }
    return false;
}

bool ClaimHeroPathReward(Call& call, const std::vector<std::string>& items) {
    const HeroPathReward& reward = call.data.starterKit.heroPath;
    const bool isReward = !items.empty() && std::ssize(items) <= reward.copies &&
                          std::ranges::all_of(items, [&](const std::string& id) { return id == reward.item; });
    constexpr Sql kClaim = "INSERT INTO hero_path_rewards (player) VALUES (?) ON CONFLICT DO NOTHING RETURNING 1";
    return isReward && call.db.Value<int>(kClaim, call.player).has_value();
}

}  // namespace vandoria::server
