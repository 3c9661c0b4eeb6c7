/*
 * Logs each battle in two calls, one as it starts and one as it finishes, told apart by
 * match_finished. The first creates a row and returns its secret id; the second must bring that id
 * back to close the row and learn how long the battle took. Starting a battle also prunes the
 * caller's older logs.
 */
#include <algorithm>

#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/api/Api.h"
#include "server/economy/Roster.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr size_t kBattleIdBytes = 12;
constexpr size_t kLongestName = 100;

/// A player keeps his newest logs, this one among them.
BattleReceipt Start(Call& call, const BattleRecord& record) {
    const std::string id = call.vault.NewSecret(kBattleIdBytes);
    call.db.Run("INSERT INTO battles (id, player, opponent, started, record) VALUES (?, ?, ?, ?, ?)", id, call.player,
                record.p2_playfabId, call.now, ToJson(record));
    // Skips the newest of his other logs and deletes the rest, finished or not. With battlesKept
    // at 3 the offset is 2, so two older ones stay beside the new one; at 0 or less only the new
    // one stays. The new id is left out of the inner query so that an equal start time cannot push
    // it out.
    call.db.Run(
        "DELETE FROM battles WHERE player = ?1 AND id IN (SELECT id FROM battles WHERE player = ?1 AND id != ?2 "
        "ORDER BY started DESC LIMIT -1 OFFSET ?3)",
        call.player, id, std::max(call.world.options.grants.battlesKept, 1) - 1);
    return {.battleId = id};
}

/// Either player may close the log, as the room's master can change during a match.
BattleReceipt Finish(Call& call, const BattleRecord& record) {
    // Check and write are one statement, so a log closes only once. An unknown id, a stranger to
    // the battle and a log already closed all return no row, and so get the same answer.
    const auto started = call.db.Value<UtcTime>(
        "UPDATE battles SET finished = ?, record = ? WHERE id = ? AND ? IN (player, opponent) AND finished IS NULL "
        "RETURNING started",
        call.now, ToJson(record), record.battleId, call.player);
    if (!started) throw NotFound("You are in no such battle");
    return {.battleId = record.battleId,
            .matchTime = static_cast<int>((call.now - *started) / std::chrono::seconds(1))};
}

void LogBattle(Call& call, const BattleRecord& record, BattleLogCloudReponse& reply) {
    if (record.match_stadium.size() > kLongestName || record.p2_playfabId.size() > kLongestName) throw TooLarge();
    reply.data = record.match_finished ? Finish(call, record) : Start(call, record);
    // Set last, since both branches above replace reply.data as a whole. It looks at the caller's
    // roster as it is now, not at the record he sent.
    reply.data.nftCardsUsed = std::ranges::any_of(
        RosterOf(call), [](const Stack& card) { return card.item->ItemClass == kCollectibleClass; });
}

}  // namespace

void ServeBattleLog(Api& api) {
    api.functions.Add("BattleLog", LogBattle);
}

}  // namespace vandoria::server
