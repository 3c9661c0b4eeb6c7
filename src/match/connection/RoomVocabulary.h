#pragma once

#include <array>
#include <cstdint>

#include "backend/cards/SoccerInformations.h"
#include "backend/cards/TeamInfo.h"
#include "platform/online/relay/protocol/Rooms.h"

// What the clients of a room tell each other.
namespace vandoria {

enum class PhotonEventCode : uint8_t { StartGame = 110, Rematch = 255 };

namespace RoomKeys {

inline constexpr char kHideRoom[] = "HIDE-ROOM";
inline constexpr char kMap[] = "MAP-GUID";
inline constexpr char kLevel[] = "LevelToLoad";
inline constexpr char kLobbyText[] = "LobbyTimer";
inline constexpr char kStarted[] = "STARTED";
inline constexpr char kBattle[] = "BattleID";

}  // namespace RoomKeys

namespace PlayerKeys {

inline constexpr char kPlayer[] = "playerID";
inline constexpr char kSquad[] = "squadID";
inline constexpr char kTeamIndex[] = "TeamIndex";
inline constexpr char kStreaming[] = "IsStreaming";
inline constexpr char kRematch[] = "rematch";
inline constexpr char kRematchRoom[] = "RematchRoom";
/// A bot's roster stands on the human's own record, with this before each key.
inline constexpr char kBotPrefix[] = "bot-";

struct Role {
    const char* card;
    const char* level;
    const char* information;
};

/// By `PlayerType`.
inline constexpr std::array<Role, 4> kRoles{{{"gkID", "gkLevel", "GoalKeeper"},
                                             {"dfID", "dfLevel", "Defender"},
                                             {"mfID", "mfLevel", "Support"},
                                             {"snID", "snLevel", "Sniper"}}};

}  // namespace PlayerKeys

/// A side as it is published.
struct PublishedRoster {
    online::Properties ToProperties(const std::string& prefix = {}) const;

    std::string playerId;
    const TeamInfo& team;
    int teamIndex = 0;
    Members members;
    std::array<int, 4> levels{1, 1, 1, 1};
};

/// One footballer of a published side, with the stats of his level. The properties may be a stranger's: what is
/// missing or unreadable gives the empty record, or level 1.
SoccerInformations ReadFootballer(const online::Properties& properties, sim::PlayerType role,
                                  const std::string& prefix = {});

/// Empty when it is missing or no text.
std::string TextOf(const online::Properties& properties, std::string_view key);

}  // namespace vandoria
