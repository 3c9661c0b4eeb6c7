#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Benchmarks.h"
#include "SiegeRelay.h"
#include "support/TestPlayer.h"

namespace vandoria::bench {

/// Throw-away accounts that fill the relay's rooms, 50 from each of 127.0.3.1 to 127.0.3.11.
std::vector<RelayAttack> RoomAttacks(const std::string& origin);

/// Real players on 127.0.0.1 among rooms that strangers on 127.0.3.20 make: one joins a room whose maker asked for no
/// kept place and loses his connection once, and one joins a room whose master sends an opening that no runner can
/// play and then opens a bot match.
class RoomSiege {
public:
    explicit RoomSiege(const std::string& origin);

    /// Plays for `length`, and gives what the players saw.
    Figures Play(std::chrono::steady_clock::duration length);
    /// Waits until the bot match has lasted a match's length, and tells whether its reward was paid.
    bool BotMatchPaid();

private:
    std::string RejoinTheStrangersRoom();
    void JoinARoomThatNoOneCanPlay();

    TestPlayer joiner;
    TestPlayer botPlayer;
    TestPlayer stranger;
    std::optional<std::chrono::steady_clock::time_point> botMatchStarted;
};

}  // namespace vandoria::bench
