#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vandoria::server {

class Switchboard;

/// What the relay's threads share. Its lock is held while any room's members change and while a thread looks at the
/// rooms of another, which is what makes join-or-create atomic across threads and gives a room's changes one order. A
/// room's match moves on the thread that holds the room, without it.
struct RoomDirectory {
    std::recursive_mutex mutex;
    /// By thread; the first listens where every player first comes.
    std::vector<Switchboard*> shards;
    std::uint64_t roomsMade = 0;
    /// Rooms that each player may still make, for those who have made one lately. By player, because rooms outlive
    /// connections.
    std::map<std::string, double> roomAllowances;
    std::int32_t playersInRooms = 0;
};

}  // namespace vandoria::server
