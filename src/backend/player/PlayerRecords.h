#pragma once

#include "backend/Records.h"

namespace vandoria {

/// Which of his teams a player has chosen.
struct UserTeam {
    std::string teamName;
    /// An index into the owned teams, which may lie outside them.
    int selectedTeam = 0;

    void Describe(JsonCursor& json) { json("teamName", teamName)("selectedTeam", selectedTeam); }
};

/// A player's presence.
struct PlayfabInGameState {
    PlayfabInGameState() = default;
    /// Seen now.
    explicit PlayfabInGameState(bool inGame);

    /// Unix milliseconds; 0 for never.
    int64_t lastSeen = 0;
    bool inGame = false;

    void Describe(JsonCursor& json) { json("lastSeen", lastSeen)("inGame", inGame); }
};

/// The value of a key, or null when it is absent or blank.
const std::string* FindFilledValue(const KeyValues& data, const std::string& key);

/// Nothing when the key is absent, and 0 when its value is no number.
std::optional<int> ReadStoredNumber(const KeyValues& data, const std::string& key);

void LogUnreadableValue(const std::string& key);

/// Nothing when the key is absent or blank, or when its value is no such record, which is logged.
template <class Record>
std::optional<Record> ReadStoredRecord(const KeyValues& data, const std::string& key) {
    const std::string* const text = FindFilledValue(data, key);
    if (!text) return std::nullopt;
    std::optional<Record> record = TryFromJson<Record>(*text, JsonDialect::Plain);
    if (!record) LogUnreadableValue(key);
    return record;
}

}  // namespace vandoria
