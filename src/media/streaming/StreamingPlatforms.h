#pragma once

#include <string>
#include <vector>

namespace vandoria {

class Settings;

/// What the streaming platforms issued to the game, and where they are. Without a client id a platform is not set up.
/// The program provides it.
struct StreamingPlatforms {
    struct Twitch {
        std::string identityHost = "https://id.twitch.tv";
        std::string apiHost = "https://api.twitch.tv";
        std::string ingestHost = "https://ingest.twitch.tv";
        std::string clientId;
        std::string secret;
        std::string redirectUri;
        /// Separated by blanks.
        std::string scope = "channel:read:stream_key channel:manage:broadcast";
    };

    struct Youtube {
        std::string authorizationHost = "https://accounts.google.com";
        std::string tokenInformationHost = "https://www.googleapis.com";
        std::string apiHost = "https://www.googleapis.com";
        std::string clientId;
        std::string redirectUri;
        std::string scope = "https://www.googleapis.com/auth/youtube";
    };

    void DeclareSettings(Settings& settings);

    Twitch twitch;
    Youtube youtube;
};

/// The scopes of a setting, which separates them by blanks.
std::vector<std::string> ScopesOf(const std::string& setting);
/// The scopes as a login address asks for them: each encoded, joined by "+".
std::string LoginScopes(const std::vector<std::string>& scopes);

}  // namespace vandoria
