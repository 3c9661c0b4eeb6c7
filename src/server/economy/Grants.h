#pragma once

#include <string>
#include <vector>

#include "server/api/Call.h"

namespace vandoria::server {

/// What the game gives for a match.
enum class Earning { Gems, Coins, Prestige };

/// Whether these services grant whatever is asked.
bool BelievesClients(const Call& call);

/// Refused: the caller asks for what nothing in the game has given him.
Refusal NotEarned();

/// Takes `amount` from what the caller's matches still owe him, and tells whether they owed that much. A match owes
/// the reward of his result, once it began a match's length ago: the relay tells the result of one against another
/// player, and a bot match, which only his battle log tells of, owes the best reward. Two matches of his count only
/// when they began a match's length apart.
bool DrawFromMatches(Call& call, Earning earning, int amount);

/// Records the claim of the trophy-road prize `item` and tells whether it was due: the caller's prestige has reached
/// it, and neither the services nor his own record say that he has had it.
bool ClaimPrize(Call& call, const std::string& item);

/// Notes that the caller has bought `pack`, which owes him one of the items that it lists.
void OweDrop(Call& call, const online::CatalogItem& pack);
/// Settles one owed drop with `item`, and tells whether any pack owed it.
bool CollectDrop(Call& call, const std::string& item);

/// Records that the caller has had the hero path's reward, and tells whether `items` are that reward and he had not.
bool ClaimHeroPathReward(Call& call, const std::vector<std::string>& items);

}  // namespace vandoria::server
