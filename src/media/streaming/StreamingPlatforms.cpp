/*
 * Makes the platforms' credentials, hosts and scopes configurable, and converts a scope setting
 * into the forms that logins need. The setting is split into a list first, and that list is then
 * encoded for the address.
 */
#include "media/streaming/StreamingPlatforms.h"

#include "platform/base/Settings.h"
#include "platform/base/Strings.h"

namespace vandoria {

// Every field of both platforms has its setting here. The hosts and scopes start from the defaults
// in the struct, while the ids, the secret and the redirect addresses start empty.
void StreamingPlatforms::DeclareSettings(Settings& settings) {
    settings.Add("twitch-client-id", twitch.clientId,
                 "The game's client id at Twitch; without it Twitch is not set up");
    settings.Add("twitch-secret", twitch.secret, "The client secret that goes with that id");
    settings.Add("twitch-redirect", twitch.redirectUri, "The redirect address registered with Twitch");
    settings.Add("twitch-scope", twitch.scope, "The scopes asked for at the Twitch login, separated by blanks");
    settings.Add("twitch-identity-host", twitch.identityHost, "Where the Twitch login and token are");
    settings.Add("twitch-api-host", twitch.apiHost, "Where the Twitch API is");
    settings.Add("twitch-ingest-host", twitch.ingestHost, "Where the list of Twitch ingest servers is");
    settings.Add("youtube-client-id", youtube.clientId,
                 "The game's Google client id; without it YouTube is not set up");
    settings.Add("youtube-redirect", youtube.redirectUri, "The redirect address registered with Google");
    settings.Add("youtube-scope", youtube.scope, "The scopes asked for at the Google login, separated by blanks");
    settings.Add("youtube-authorization-host", youtube.authorizationHost, "Where the Google login is");
    settings.Add("youtube-token-host", youtube.tokenInformationHost, "Where Google describes a token");
    settings.Add("youtube-api-host", youtube.apiHost, "Where the YouTube Data API is");
}

std::vector<std::string> ScopesOf(const std::string& setting) {
    std::vector<std::string> scopes;
    // Repeated, leading or trailing blanks produce empty pieces, which are left out: " a  b" gives
    // "a" and "b". A setting of blanks alone gives an empty list.
    for (const std::string& scope : Split(setting, ' '))
        if (!scope.empty()) scopes.push_back(scope);
    return scopes;
}

std::string LoginScopes(const std::vector<std::string>& scopes) {
    std::vector<std::string> encoded;
    // Each scope is encoded before joining, because the "+" must stay bare: in a query it stands
    // for a blank, and encoding the joined text would turn it into "%2B". The scopes "a" and "b"
    // give "a+b".
    for (const std::string& scope : scopes) encoded.push_back(PercentEncode(scope));
    return Join(encoded, "+");
}

}  // namespace vandoria
