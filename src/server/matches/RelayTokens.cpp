#include "server/matches/RelayTokens.h"

#include "platform/base/Strings.h"
#include "platform/online/relay/protocol/Seal.h"
#include "platform/online/wire/Endpoint.h"
#include "server/Features.h"
#include "server/accounts/Sessions.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr char kSeparator = '/';

/// It has line breaks, which no id may have, so that no digest in the database can pass for a token. The first
/// generation's claim has no number, as before generations were counted, so that tokens of then still hold.
std::string Claim(const std::string& player, const std::string& expiry, int generation) {
    const std::string claim = "relay\n" + expiry + "\n" + player;
    return generation == 0 ? claim : claim + "\n" + std::to_string(generation);
}

/// The ticket is the expiry, which the relay sees; the digest is the secret.
std::string TokenOf(const World& world, const std::string& player, const std::string& expiry) {
    return expiry + kSeparator + world.vault.Digest(Claim(player, expiry, world.relayGenerations.Of(player)));
}

RelayToken IssueToken(Call& call, const RelayTokenRequest&) {
    const std::string authority = call.origin.substr(call.origin.rfind('/') + 1);
    return {.token = TokenOf(call.world, call.player, FormatIsoTime(call.now + kSessionLife)),
            .host = Endpoint::Parse(authority, 0).value().host,
            .port = call.world.relayPort};
}

}  // namespace

std::optional<std::string> RelayTokenOf(const World& world, const std::string& player, const std::string& ticket) {
    const std::optional<UtcTime> expiry = ParseIsoTime(ticket);
    if (player.empty() || !expiry || *expiry <= world.options.clock->Now()) return std::nullopt;
    return TokenOf(world, player, ticket);
}

bool IsRelayToken(const World& world, const std::string& player, const std::string& token) {
    const std::string ticket(relay::TicketOf(token));
    const std::string claim = Claim(player, ticket, world.relayGenerations.Of(player));
    return RelayTokenOf(world, player, ticket) && world.vault.IsDigestOf(token.substr(ticket.size() + 1), claim);
}

void RevokeRelayTokens(Call& call, const std::string& player) {
    call.db.Run("UPDATE players SET relay_generation = relay_generation + 1 WHERE id = ?", player);
    const auto generation = call.db.Value<int>("SELECT relay_generation FROM players WHERE id = ?", player);
    if (generation) call.world.relayGenerations.Set(player, *generation);
}

void LoadRelayGenerations(World& world) {
    const Transaction reading(world.database);
    for (const auto& [player, generation] :
         world.database.Rows<std::string, int>("SELECT id, relay_generation FROM players WHERE relay_generation > 0")) {
        world.relayGenerations.Set(player, generation);
    }
}

void ServeRelayTokens(Api& api) {
    api.Serve(IssueToken);
}

}  // namespace vandoria::server
