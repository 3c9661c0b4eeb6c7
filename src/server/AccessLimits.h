#pragma once

#include <string>

namespace vandoria::server {

/// What one player may hold or ask for, and where the services may connect on his behalf.
/// Each field is a setting, declared with its least value in `Limits` (server/Limits.cpp).
struct AccessLimits {
    /// Contacts in one address book. The game sends four fields of each, so that 1 MB, all that the path takes, holds
    /// 23,300 of them at most: whatever the game can send fits.
    int mostContacts = 24'000;
    /// Tickets a player holds at once; a login beyond them ends his oldest session.
    int mostSessions = 16;
    /// Friend requests that one player may send in a day.
    int mostFriendRequestsADay = 50;
    /// Seats of the forwarding unit, each a chat partner or a publisher.
    int mostSeats = 128;
    /// Seconds that a seat of the forwarding unit waits for its link to open before it is given up.
    int seatOpeningSeconds = 5;
    /// The hosts, each with the names under it, that streams may be restreamed to: the platforms' ingest servers.
    std::string streamHosts = "contribute.live-video.net twitch.tv rtmp.youtube.com rtmps.youtube.com";
    /// For tests on one machine: lets restreaming reach any host, loopback and private addresses too.
    bool anyStreamHost = false;
};

}  // namespace vandoria::server
