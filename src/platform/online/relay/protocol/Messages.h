#pragma once

#include <optional>
#include <variant>

#include "platform/online/relay/protocol/Rooms.h"

/// What client and relay say on the reliable channel. A message's place in its variant is its number on the wire.
namespace vandoria::online::relay {

inline constexpr std::uint32_t kProtocolVersion = 3;
/// Of a request itself, without the frame around it.
inline constexpr std::size_t kLargestRequest = 32 * 1024;

/// The answer to the relay's `Challenge`, in the first frame. A guest names neither a user nor a ticket.
struct Hello {
    std::uint32_t protocolVersion = kProtocolVersion;
    std::string userId{};
    std::string ticket{};
    std::vector<std::uint8_t> nonce{};
    std::string nickname{};
    std::string appVersion{};
    std::string region{};

    void Describe(auto& codec) { codec(protocolVersion, userId, ticket, nonce, nickname, appVersion, region); }
};

struct JoinOrCreateRoom {
    RoomOptions options;

    void Describe(auto& codec) { codec(options); }
};

struct CreateRoom {
    RoomOptions options;

    void Describe(auto& codec) { codec(options); }
};

struct JoinRoom {
    std::string name;
    bool rejoin = false;

    void Describe(auto& codec) { codec(name, rejoin); }
};

/// Asked by one player, then told to all.
struct RoomChange {
    std::optional<bool> visible{};
    std::optional<bool> open{};
    std::optional<std::vector<std::string>> expectedUsers{};
    Properties properties{};

    void ApplyTo(Room& room) const {
        room.visible = visible.value_or(room.visible);
        room.open = open.value_or(room.open);
        if (expectedUsers) room.expectedUsers = *expectedUsers;
        room.properties.Merge(properties);
    }

    void Describe(auto& codec) { codec(visible, open, expectedUsers, properties); }
};

/// Asked by one player, then told to all with the number filled in by the relay.
struct PlayerChange {
    std::int32_t number = 0;
    Properties properties{};

    void Describe(auto& codec) { codec(number, properties); }
};

/// Gives up the place in the room for good. Nothing else does: a connection that merely ends, whatever cause it names,
/// may have been cut by anyone, and its place waits for the rejoin.
struct LeaveRoom {
    void Describe(auto& codec) { codec(); }
};

using Request =
    std::variant<Hello, JoinOrCreateRoom, CreateRoom, JoinRoom, RoomChange, PlayerChange, RoomEvent, LeaveRoom>;

/// Closes each request, in order, after all that the request brought about; one that is `Moved` is answered where it
/// is sent.
struct Answer {
    RelayError error = RelayError::None;

    void Describe(auto& codec) { codec(error); }
};

struct Welcome {
    std::string userId;
    std::string region;

    void Describe(auto& codec) { codec(userId, region); }
};

struct Census {
    std::int32_t playersInRooms = 0;

    void Describe(auto& codec) { codec(playersInRooms); }
};

struct Joined {
    Room room;
    std::int32_t localNumber = 0;
    bool created = false;

    void Describe(auto& codec) { codec(room, localNumber, created); }
};

struct PlayerEntered {
    RoomPlayer player;

    void Describe(auto& codec) { codec(player); }
};

struct PlayerLeft {
    std::int32_t number = 0;
    std::int32_t masterNumber = 0;

    void Describe(auto& codec) { codec(number, masterNumber); }
};

/// The relay's first word on a new connection.
struct Challenge {
    std::vector<std::uint8_t> nonce;

    void Describe(auto& codec) { codec(nonce); }
};

/// The relay's last word to a connection that it ends, just ahead of the ending: the cause that ENet carries is not
/// proved, and the game believes this one alone.
struct Farewell {
    DisconnectCause cause{};

    void Describe(auto& codec) { codec(cause); }
};

/// Another of the relay's threads holds the room, on that port of the same host: the client connects there, greets
/// again, and takes the place held for it in the named room, or without a name asks for what it asked for again.
/// Nothing more is said on this connection.
struct Moved {
    std::uint16_t port = 0;
    std::string roomName;

    void Describe(auto& codec) { codec(port, roomName); }
};

using Notice = std::variant<Answer, Welcome, Census, Joined, PlayerEntered, PlayerLeft, RoomChange, PlayerChange,
                            RoomEvent, Challenge, Farewell, Moved>;

}  // namespace vandoria::online::relay
