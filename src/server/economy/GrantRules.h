#pragma once

namespace vandoria::server {

/// How far the services believe what a player asks to be given.
/// Each field is a setting, declared with its least value in `Limits` (server/Limits.cpp).
struct GrantRules {
    /// Grants whatever a client asks for, unchecked. For services that serve one player alone, such as those inside
    /// the game, where nobody shares a leaderboard or an event with him.
    bool believeClients = false;
    /// The battle logs kept of each player, open or closed. Starting one more drops his oldest.
    int battlesKept = 16;
};

}  // namespace vandoria::server
