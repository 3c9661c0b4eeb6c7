#pragma once

#include <atomic>
#include <string>

#include "platform/base/Random.h"
#include "server/ServiceOptions.h"
#include "server/api/Refusal.h"
#include "server/data/GameData.h"
#include "server/matches/MatchResults.h"
#include "server/matches/RelayGenerations.h"
#include "server/security/Throttles.h"
#include "server/security/Vault.h"
#include "server/storage/Database.h"

namespace vandoria::server {

/// What all requests share. The title data, the database and the random source belong to whoever holds a transaction.
struct World {
    ServiceOptions options;
    GameData data;
    Vault vault;
    Database database;
    Random random;
    /// 0 while no relay runs.
    std::atomic<int> relayPort = 0;
    Throttles throttles{options.front};
    /// The relay's word on how matches ended.
    MatchResults matchResults;
    RelayGenerations relayGenerations;
};

/// One request on its way through the services, inside its own transaction.
struct Call {
    Call(World& world, std::string origin, std::string peer = {})
        : world(world), origin(std::move(origin)), peer(std::move(peer)) {}

    /// Turns an address that starts with "/" into one the caller can fetch.
    std::string Absolute(const std::string& address) const {
        return address.starts_with('/') ? origin + address : address;
    }

    World& world;
    /// The services' address as the caller knows it.
    const std::string origin;
    /// The caller's IP address.
    const std::string peer;
    const GameData& data = world.data;
    const Vault& vault = world.vault;
    Database& db = world.database;
    Transaction transaction{db};
    const UtcTime now = world.options.clock->Now();
    /// The caller's id and the digest of his ticket; empty until he has shown or been given one.
    std::string player;
    std::string session;
};

}  // namespace vandoria::server
