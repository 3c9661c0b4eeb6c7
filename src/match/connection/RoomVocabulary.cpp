/*
 * Writes a side into room properties and reads single footballers back out of them. Both
 * directions build their keys from a prefix and PlayerKeys::kRoles, so they must be changed
 * together. A card travels with its own data and a level number, and the stats of that level are
 * looked up on reading.
 */
#include "match/connection/RoomVocabulary.h"

#include "platform/base/Strings.h"

namespace vandoria {
namespace {

constexpr int kFirstUpgradedLevel = 2;

void ApplyLevel(SoccerInformations& card, int level) {
    // Level 1 and anything below it keeps the card's own stats. So does a card without a speed
    // table, even if it has others.
    if (level < kFirstUpgradedLevel || card.levels.sp.empty()) return;
    const auto take = [level](int& stat, const std::vector<int>& table) {
        // The tables start at level 2: with four entries, level 3 takes index 1, and level 9 is
        // held to the last, index 3.
        if (!table.empty()) stat = table[std::min<size_t>(level - kFirstUpgradedLevel, table.size() - 1)];
    };
    take(card.stats.Speed, card.levels.sp);
    take(card.stats.Dribling, card.levels.db);
    take(card.stats.Power, card.levels.pw);
    take(card.stats.Tackling, card.levels.tk);
    take(card.stats.Goalkeeping, card.levels.gk);
}

}  // namespace

online::Properties PublishedRoster::ToProperties(const std::string& prefix) const {
    online::Properties properties;
    const auto set = [&](const char* key, online::PropertyValue value) {
        properties.Set(prefix + key, std::move(value));
    };
    set(PlayerKeys::kPlayer, playerId);
    set(PlayerKeys::kSquad, team.Team.ItemId);
    for (size_t role = 0; role < std::min(members.size(), levels.size()); ++role) {
        // An empty place publishes none of its three keys.
        if (!members[role]) continue;
        set(PlayerKeys::kRoles[role].card, members[role]->ItemId);
        set(PlayerKeys::kRoles[role].level, levels[role]);
        set(PlayerKeys::kRoles[role].information, members[role]->CustomData);
    }
    set("FirstUniform", team.FirstUniform);
    set("SecondUniform", team.SecondUniform);
    set(PlayerKeys::kTeamIndex, std::to_string(teamIndex));
    set("Flag", team.TeamFlag);
    return properties;
}

SoccerInformations ReadFootballer(const online::Properties& properties, sim::PlayerType role,
                                  const std::string& prefix) {
    const PlayerKeys::Role& keys = PlayerKeys::kRoles.at(static_cast<size_t>(role));
    try {
        SoccerInformations card = SoccerInformations::Parse(TextOf(properties, prefix + keys.information));
        const online::PropertyValue* const level = properties.Find(prefix + keys.level);
        // The level is read by way of its text, and one that does not parse counts as 1, which
        // leaves the stats as they are.
        if (level) ApplyLevel(card, ParseInt(online::ToText(*level)).value_or(1));
        return card;
    } catch (const JsonError&) {
        return {};
    }
}

std::string TextOf(const online::Properties& properties, std::string_view key) {
    return properties.Get<std::string>(key).value_or("");
}

}  // namespace vandoria
