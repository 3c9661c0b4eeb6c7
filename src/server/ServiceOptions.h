#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "server/AccessLimits.h"
#include "server/api/FrontLimits.h"
#include "server/economy/GrantRules.h"
#include "server/relay/RelayLimits.h"

namespace vandoria::server {

struct ServiceOptions {
    /// Holds the database, its key and the outbox. It is made when missing.
    std::string stateFolder;
    /// Holds the title data, the catalogues, the tables and the content store.
    std::string gameDataFolder = DataPath("");
    /// "HOST:PORT"; port 0 picks a free one.
    std::string listen = "127.0.0.1:0";
    /// PEM files. With them the services speak HTTPS only.
    std::string certificate;
    std::string privateKey;
    /// How links in mails begin, when not with the address listened on.
    std::string publicOrigin;
    /// When not empty, a client must show it to join a chat or to publish a stream.
    std::string signallingKey;
    /// Given as every player's location.
    std::string country = "US";
    /// Must outlive the services.
    const WallClock* clock = &WallClock::System();
    /// Decides loot and stock avatars, never secrets.
    uint64_t seed = Random::FreshSeed();
    /// Called as each password check ends, while the database is other requests': tests change an account then.
    std::function<void()> afterPasswordCheck;
    /// What one caller may take of the HTTP front and of the password logins.
    FrontLimits front;
    GrantRules grants;
    AccessLimits access;
    RelayLimits relay;
};

}  // namespace vandoria::server
