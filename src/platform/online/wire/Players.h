#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace vandoria::online {

/// The form of title data, user data and read-only data.
using KeyValues = std::map<std::string, std::string>;

enum class UserDataPermission { Private, Public };

/// Of another player, only the id, the display name and the avatar are told.
struct AccountInfo {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::string email;
    /// Enough to log in as this player, so it must never be logged.
    std::string customId;

    void Describe(JsonCursor& json) {
        json("playerId", playerId)("displayName", displayName)("avatarUrl", avatarUrl)("email", email);
        json("customId", customId);
    }
};

struct Location {
    std::string countryCode;

    void Describe(JsonCursor& json) { json("countryCode", countryCode); }
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    /// Told only to the player himself.
    std::vector<Location> locations;

    void Describe(JsonCursor& json) {
        json("playerId", playerId)("displayName", displayName)("avatarUrl", avatarUrl)("locations", locations);
    }
};

/// Which members of a `CombinedInfo` are wanted.
struct InfoSelection {
    bool accountInfo = false;
    bool profile = false;
    bool titleData = false;
    bool userData = false;
    bool readOnlyData = false;

    static constexpr InfoSelection Everything() { return {true, true, true, true, true}; }

    void Describe(JsonCursor& json) {
        json("accountInfo", accountInfo)("profile", profile)("titleData", titleData)("userData", userData);
        json("readOnlyData", readOnlyData);
    }
};

struct CombinedInfo {
    std::optional<AccountInfo> accountInfo;
    std::optional<PlayerProfile> profile;
    KeyValues titleData;
    KeyValues userData;
    KeyValues readOnlyData;

    void Describe(JsonCursor& json) {
        json("accountInfo", accountInfo)("profile", profile)("titleData", titleData)("userData", userData);
        json("readOnlyData", readOnlyData);
    }
};

/// On whose behalf an entity function runs.
struct Entity {
    std::string id;
    std::string type;

    bool operator==(const Entity&) const = default;
    void Describe(JsonCursor& json) { json("id", id)("type", type); }
};

struct LoginResult {
    std::string playerId;
    std::string ticket;
    Entity entity;
    bool newlyCreated = false;
    CombinedInfo payload;

    void Describe(JsonCursor& json) {
        json("playerId", playerId)("ticket", ticket)("entity", entity)("newlyCreated", newlyCreated);
        json("payload", payload);
    }
};

struct DisplayNameResult {
    std::string displayName;

    void Describe(JsonCursor& json) { json("displayName", displayName); }
};

struct UserDataResult {
    KeyValues data;

    void Describe(JsonCursor& json) { json("data", data); }
};

struct FriendsResult {
    std::vector<PlayerProfile> friends;

    void Describe(JsonCursor& json) { json("friends", friends); }
};

struct LeaderboardEntry {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    /// Counted from 0.
    int position = 0;
    int score = 0;

    void Describe(JsonCursor& json) {
        json("playerId", playerId)("displayName", displayName)("avatarUrl", avatarUrl)("position", position);
        json("score", score);
    }
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;

    void Describe(JsonCursor& json) { json("entries", entries); }
};

}  // namespace vandoria::online
