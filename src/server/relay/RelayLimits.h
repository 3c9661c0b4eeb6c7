#pragma once

namespace vandoria::server {

/// What the relay grants one connection, one address and one player.
/// Each field is a setting, declared with its least value in `Limits` (server/Limits.cpp).
struct RelayLimits {
    /// Threads that carry matches, each with its own UDP port and places; a room lives on one of them, and its
    /// players are sent there. The first listens on the relay's port, the others on those after it.
    int threads = 16;
    /// Places in the rooms of one thread, each room taking its size; past every thread's places no room is made
    /// (`RoomFull`). A thread late by a tenth of a second loses every match it holds, so each holds few.
    int placesPerThread = 128;
    /// Connections at once from one IP address, those still greeting or closing too. A household or a shared address
    /// rarely holds more than a few players, and one address then cannot take every place.
    int connectionsPerAddress = 16;
    /// A connection that has not proved its token by then is dropped. A Hello takes two round trips.
    int secondsToGreet = 5;
    /// Whether a client that names no user may come in under an id of the relay's choosing. The game always names its
    /// player, so only tools need this.
    bool allowGuests = false;
    /// What a connection may send at once, and how fast that refills, in bytes; every request and match packet counts.
    int burstBytes = 512 * 1024;
    int bytesPerSecond = 32 * 1024;

    /// Greeted connections at once of one player, from any address; the newest greeting sends the oldest away, and
    /// its place waits for the rejoin. The game holds one, and for a few seconds after a drop a second while the
    /// relay has not noticed the first fall silent. At least 1; 0 would let no player in.
    int connectionsPerPlayer = 3;
    /// Rooms at once in which one player holds a place, kept places too. A player is in one match, and a dropped one
    /// may linger in the room of his last match and of a rematch while he looks for another. At least 1; 0 would
    /// let no player make a room.
    int roomsPerPlayer = 4;
    /// Rooms that one player may make in a minute, all at once or spread out. A player makes one for each match he
    /// looks for and for each rematch, a few a minute at the most. At least 1; 0 would let no player make a room.
    int roomsPerPlayerPerMinute = 30;
    /// Rooms at once made from one IP address, by any of its players, for accounts cost little. An address holds 16
    /// connections, whose players make a room for each match and rematch, and a room stands only while someone holds
    /// or keeps a place in it. At least 1; 0 would let no player make a room.
    int roomsPerAddress = 16;
    /// The least time that a dropped player's place waits for his rejoin, whatever the room's maker asked for. The
    /// game asks for 10 seconds and tries its rejoin for as long. At least 10.
    int leastPlaceSeconds = 10;
    /// What the frames that fail their seal, come again or come too late may cost a greeted connection at once, and
    /// how fast that refills, in bytes. A sound client sends none but the odd match frame that a network held back
    /// too long. At least 1,024, a few such frames; 0 would send a connection away at its first. At least 0 a
    /// second; 0 would never refill it.
    int forgedBurstBytes = 16 * 1024;
    int forgedBytesPerSecond = 1024;
};

}  // namespace vandoria::server
