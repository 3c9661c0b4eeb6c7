#pragma once

namespace vandoria::server {

/// What the relay grants one connection, and one address.
/// Each field is a setting, declared with its least value in `Limits` (server/Limits.cpp).
struct RelayLimits {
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
};

}  // namespace vandoria::server
