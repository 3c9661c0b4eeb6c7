#include "server/Services.h"

#include <filesystem>

#include "server/Features.h"
#include "server/api/Api.h"
#include "server/api/HttpFront.h"
#include "server/matches/RelayTokens.h"

namespace vandoria::server {
namespace {

namespace fs = std::filesystem;

constexpr char kDatabaseFile[] = "/services.db";
constexpr char kKeyFile[] = "/services.key";

/// Without its key a database recognises nobody, and every player would silently start afresh.
Vault OpenVault(const std::string& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    if (!fs::exists(folder + kDatabaseFile) && !fs::exists(folder + kKeyFile)) Vault::CreateKey(folder + kKeyFile);
    return Vault(folder + kKeyFile);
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
        ServeEverything(api);
        front.Start([this](const Request& request) { return api.Answer(request); });
    }

    World world;
    Outages outages;
    Api api{world, outages};
    HttpFront front;
};

Services::Services(ServiceOptions options) : running(std::make_unique<Running>(options)) {}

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
