#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/online/relay/protocol/Properties.h"

namespace vandoria::online {

enum class DisconnectCause : std::uint8_t {
    /// The relay did not answer the request to connect.
    Unreachable = 1,
    /// The token is not valid, or is another player's.
    InvalidAuthentication = 2,
    /// The other end sent something that makes no sense here.
    ProtocolError = 3,
    /// The connection fell silent.
    ServerTimeout = 5,
    DisconnectByServerLogic = 7,
    /// The only cause that gives up the place in a room at once.
    DisconnectByClientLogic = 15,
};

std::string_view NameOf(DisconnectCause cause);

/// Why the relay refused a request.
enum class RelayError : std::uint8_t {
    None,
    InvalidRequest,
    RoomNotFound,
    RoomExists,
    RoomClosed,
    RoomFull,
    /// Only the room's master may change the room.
    NotMaster,
    /// Over `relay::kLargestRequest`.
    RequestTooLarge,
    /// The player holds places in as many rooms as he may, or has made rooms too fast.
    TooManyRooms,
};

std::string_view NameOf(RelayError error);

/// Where a room can be found by a random join. One in no lobby is found by its name alone.
enum class Lobby : std::uint8_t { None, RandomMatches, FriendsMatches };

struct RoomOptions {
    /// Empty lets the relay choose.
    std::string name{};
    Lobby lobby = Lobby::None;
    std::uint8_t maxPlayers = 2;
    /// Whether a random join may find it.
    bool visible = true;
    /// The user ids for which a place is reserved.
    std::vector<std::string> expectedUsers{};
    /// How long a dropped player's place is kept; a minute at most.
    std::int32_t playerTtlMilliseconds = 0;
    Properties properties{};

    void Describe(auto& codec) {
        codec(name, lobby, maxPlayers, visible, expectedUsers, playerTtlMilliseconds, properties);
    }
};

struct RoomPlayer {
    /// Counts from 1 in the order of joining, and outlasts a rejoin.
    std::int32_t number = 0;
    /// Vouched for by the relay.
    std::string userId;
    std::string nickname;
    Properties properties;
    /// The player has been dropped and has come back.
    bool hasRejoined = false;

    void Describe(auto& codec) { codec(number, userId, nickname, properties, hasRejoined); }
};

struct Room {
    std::string name;
    std::uint8_t maxPlayers = 0;
    bool visible = true;
    /// A closed room admits only those who rejoin.
    bool open = true;
    std::vector<std::string> expectedUsers;
    Properties properties;
    std::int32_t masterNumber = 0;
    /// Those who are connected, by number. A dropped player is not listed while the place is kept.
    std::vector<RoomPlayer> players;

    int PlayerCount() const { return static_cast<int>(players.size()); }
    const RoomPlayer* FindPlayer(std::int32_t number) const;
    RoomPlayer* FindPlayer(std::int32_t number);
    /// Lists the player in order, in place of any other of that number.
    void AddPlayer(RoomPlayer player);
    void RemovePlayer(std::int32_t number);

    void Describe(auto& codec) {
        codec(name, maxPlayers, visible, open, expectedUsers, properties, masterNumber, players);
    }
};

/// What a player told the whole room.
struct RoomEvent {
    std::uint8_t code = 0;
    /// The sender's number, vouched for by the relay.
    std::int32_t sender = 0;
    Properties content{};

    void Describe(auto& codec) { codec(code, sender, content); }
};

}  // namespace vandoria::online
