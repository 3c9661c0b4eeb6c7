/*
 * Names the causes and errors as text and maintains a room's list of players. The list stays
 * sorted by player number with no number twice, as long as players enter it through `AddPlayer`.
 */
#include "platform/online/relay/protocol/Rooms.h"

#include <algorithm>
#include <utility>

namespace vandoria::online {

std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::Unreachable: return "Unreachable";
        case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
        case DisconnectCause::ProtocolError: return "ProtocolError";
        case DisconnectCause::ServerTimeout: return "ServerTimeout";
        case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
        case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    }
    // An enum with a fixed underlying type can hold a value that has no enumerator, such as a
    // cause of 4, and that ends here instead of running off the function.
    return "Unknown";
}

std::string_view NameOf(RelayError error) {
    switch (error) {
        case RelayError::None: return "None";
        case RelayError::InvalidRequest: return "InvalidRequest";
        case RelayError::RoomNotFound: return "RoomNotFound";
        case RelayError::RoomExists: return "RoomExists";
        case RelayError::RoomClosed: return "RoomClosed";
        case RelayError::RoomFull: return "RoomFull";
        case RelayError::NotMaster: return "NotMaster";
        case RelayError::RequestTooLarge: return "RequestTooLarge";
        case RelayError::TooManyRooms: return "TooManyRooms";
    }
    return "Unknown";
}

// The pointer leads into the room's own vector, so adding or removing a player may leave it
// dangling. It is null when nobody has the number.
const RoomPlayer* Room::FindPlayer(std::int32_t number) const {
    const auto player = std::ranges::find(players, number, &RoomPlayer::number);
    return player == players.end() ? nullptr : &*player;
}

RoomPlayer* Room::FindPlayer(std::int32_t number) {
    return const_cast<RoomPlayer*>(std::as_const(*this).FindPlayer(number));
}

void Room::AddPlayer(RoomPlayer player) {
    // Removal comes first because erasing would invalidate the position found next. With 1, 2 and
    // 4 listed, a new 2 replaces the old one and goes in before 4.
    RemovePlayer(player.number);
    const auto later = std::ranges::find_if(players, [&](const auto& other) { return other.number > player.number; });
    players.insert(later, std::move(player));
}

void Room::RemovePlayer(std::int32_t number) {
    std::erase_if(players, [&](const RoomPlayer& player) { return player.number == number; });
}

}  // namespace vandoria::online
