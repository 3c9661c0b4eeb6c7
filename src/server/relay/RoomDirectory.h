#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/online/relay/protocol/UdpHost.h"

namespace vandoria::server {

class Switchboard;

/// A greeted connection, on one of the threads.
struct Greeting {
    std::size_t shard = 0;
    online::relay::PeerId peer = 0;
    /// Tells the order of greetings on every thread, the oldest lowest.
    std::uint64_t serial = 0;

    bool operator==(const Greeting&) const = default;
};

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

    /// The limits of one address and of one player hold for the whole relay, so they are counted here, when a
    /// connection comes, greets and ends, and never for a packet.
    /// Connections by IP address, from their connect to their end.
    std::map<std::uint32_t, int> connectionsByAddress;
    std::uint64_t greetings = 0;
    /// Each player's greeted connections that are still heard, the oldest first.
    std::map<std::string, std::vector<Greeting>> greetedByPlayer;
    /// By thread: its connections that a newer greeting elsewhere has sent away, which only it can end.
    std::vector<std::vector<Greeting>> sentAway;
};

}  // namespace vandoria::server
