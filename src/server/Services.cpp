#include "server/Services.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"
#include "platform/online/wire/Endpoint.h"
#include "server/Features.h"
#include "server/Limits.h"
#include "server/accounts/Sessions.h"
#include "server/api/Api.h"
#include "server/api/HttpFront.h"
#include "server/matches/Referee.h"
#include "server/matches/RelayTokens.h"
#include "server/media/MediaServer.h"
#include "server/relay/RelayServer.h"

namespace vandoria::server {
namespace {

namespace fs = std::filesystem;

constexpr char kDatabaseFile[] = "/services.db";
constexpr char kKeyFile[] = "/services.key";
/// Expired sessions only take room, since none can be resumed.
constexpr std::chrono::hours kSweepInterval{1};

/// Without its key a database recognises nobody, and every player would silently start afresh.
Vault OpenVault(const std::string& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    if (!fs::exists(folder + kDatabaseFile) && !fs::exists(folder + kKeyFile)) Vault::CreateKey(folder + kKeyFile);
    return Vault(folder + kKeyFile);
}

/// The referees tell as it happens, so the services' clock dates each report.
MatchReports RecordMatches(World& world) {
    return {.onBegun =
                [&world](std::uint64_t match, const std::string& player) {
                    world.matchResults.Begin(match, player, world.options.clock->Now());
                },
            .onDecided =
                [&world](std::uint64_t match, double, const std::vector<std::string>& players,
                         const std::vector<Outcome>& outcomes) {
                    world.matchResults.Decide(match, world.options.clock->Now(), players, outcomes);
                }};
}

/// On the port number of the other services when it is free, so that a firewall needs to know only one.
std::unique_ptr<RelayServer> OpenRelay(World& world, int preferredPort, MatchObserver& referees) {
    const std::string host = online::Endpoint::Parse(world.options.listen).value().host;
    for (const int port : {preferredPort, 0}) {
        try {
            return std::make_unique<RelayServer>(host, port, std::bind_front(RelayTokenOf, std::cref(world)),
                                                 world.options.relay, &referees);
        } catch (const std::runtime_error& error) {
            if (port == 0) Log::Error("No match can be played: {}", error.what());
        }
    }
    return nullptr;
}

void SweepSessions(World& world, const std::stop_token& stop) {
    try {
        if (const int swept = SweepExpiredSessions(world, stop)) Log::Info("Swept {} expired sessions", swept);
    } catch (const std::runtime_error& error) {
        Log::Error("Expired sessions were not swept: {}", error.what());
    }
}

/// At start, beside the first requests, and then now and again.
std::jthread StartSweeping(World& world) {
    return std::jthread([&world](const std::stop_token& stop) {
        std::mutex idle;
        std::condition_variable_any wake;
        std::unique_lock lock(idle);
        do {
            SweepSessions(world, stop);
        } while (!wake.wait_for(lock, stop, kSweepInterval, [&] { return stop.stop_requested(); }));
    });
}

}  // namespace

struct Services::Running {
    explicit Running(const ServiceOptions& options)
        : world{.options = options,
                .data = GameData::Load(options.gameDataFolder),
                .vault = OpenVault(options.stateFolder),
                .database = Database(options.stateFolder + kDatabaseFile),
                .random = Random(options.seed)},
          front(options) {
        if (options.publicOrigin.empty()) world.options.publicOrigin = front.Origin();
        LoadRelayGenerations(world);
        sweeper = StartSweeping(world);
        relay = OpenRelay(world, front.Port(), referees);
        if (relay) world.relayPort = relay->Port();
        ServeEverything(api);
        media.emplace(api, world, [this](const std::string& player, const std::string& name) {
            return relay ? relay->RoomOf(player, name) : std::nullopt;
        });
        front.Start(
            {.answer = [this](const Request& request) { return api.Answer(request); },
             .entry = [this](const std::string& method, const std::string& path) { return api.EntryOf(method, path); },
             .ticketIsLive = [this](const std::string& ticket) { return api.TicketIsLive(ticket); }});
    }

    World world;
    std::jthread sweeper;
    Outages outages;
    Api api{world, outages};
    /// The relay carries the matches, and the referees, who know the game, say how they ended.
    Referees referees{RecordMatches(world)};
    std::unique_ptr<RelayServer> relay;
    std::optional<MediaServer> media;
    /// Last, so that no request is under way when the rest is destroyed.
    HttpFront front;
};

Services::Services(ServiceOptions options) {
    CheckLimits(options);
    running = std::make_unique<Running>(options);
}

Services::~Services() = default;

const std::string& Services::Origin() const {
    return running->front.Origin();
}

int Services::Port() const {
    return running->front.Port();
}

bool Services::VerifyRelayToken(const std::string& playerId, const std::string& token) const {
    return IsRelayToken(running->world, playerId, token);
}

void Services::SetTitleData(const std::string& key, const std::string& value) {
    const Transaction exclusive(running->world.database);
    running->world.data.titleData[key] = value;
}

Outages& Services::PlannedOutages() {
    return running->outages;
}

}  // namespace vandoria::server
