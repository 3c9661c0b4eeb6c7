/*
 * Finds and parses single stored values, and keeps an absent value apart from one that cannot be
 * read.
 */
#include "backend/player/PlayerRecords.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"

namespace vandoria {

// The count is in the clock's own unit, so WallClock has to tick in milliseconds for lastSeen to
// mean what its field says.
PlayfabInGameState::PlayfabInGameState(bool inGame)
    : lastSeen(Service<WallClock>().Now().time_since_epoch().count()), inGame(inGame) {}

// Blanks are trimmed for the test only; the text handed back still has them.
const std::string* FindFilledValue(const KeyValues& data, const std::string& key) {
    const std::string* const value = FindValue(data, key);
    return value && !Trim(*value).empty() ? value : nullptr;
}

std::optional<int> ReadStoredNumber(const KeyValues& data, const std::string& key) {
    const std::string* const value = FindValue(data, key);
    return value ? std::optional(ParseInt(*value).value_or(0)) : std::nullopt;
}

void LogUnreadableValue(const std::string& key) {
    Log::Error("The stored value of \"{}\" cannot be read and is passed over", key);
}

}  // namespace vandoria
