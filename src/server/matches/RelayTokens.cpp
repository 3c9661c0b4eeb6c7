#include "server/matches/RelayTokens.h"

#include "platform/base/Strings.h"
#include "platform/online/wire/Endpoint.h"
#include "server/Features.h"
#include "server/accounts/Sessions.h"
#include "server/api/Api.h"

namespace vandoria::server {

using namespace online;

namespace {

constexpr char kSeparator = '/';

/// It has line breaks, which no id may have, so that no digest in the database can pass for a token.
std::string Claim(const std::string& player, const std::string& expiry) {
    return "relay\n" + expiry + "\n" + player;
}

RelayToken IssueToken(Call& call, const RelayTokenRequest&) {
    const std::string expiry = FormatIsoTime(call.now + kSessionLife);
    const std::string authority = call.origin.substr(call.origin.rfind('/') + 1);
    return {.token = expiry + kSeparator + call.vault.Digest(Claim(call.player, expiry)),
            .host = Endpoint::Parse(authority, 0).value().host,
            .port = call.world.relayPort};
}

}  // namespace

bool IsRelayToken(const World& world, const std::string& player, const std::string& token) {
    const std::vector<std::string> halves = Split(token, kSeparator);
    return halves.size() == 2 && world.vault.IsDigestOf(halves[1], Claim(player, halves[0])) &&
           ParseIsoTime(halves[0]) > world.options.clock->Now();
}

void ServeRelayTokens(Api& api) {
    api.Serve(IssueToken);
}

}  // namespace vandoria::server
