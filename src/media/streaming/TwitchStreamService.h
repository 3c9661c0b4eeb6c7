#pragma once

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "media/streaming/IStreamProvider.h"
#include "media/streaming/TwitchRecords.h"
#include "platform/base/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Task.h"

namespace vandoria {

/// Links the player's Twitch account with the authorization-code flow, reads the channel's stream key and builds the
/// ingest address. The login page opens in the browser, and the code comes back as a deep link. It stands on the
/// object of `StreamServiceManager`.
///
/// Tokens, codes, keys and ingest addresses are never logged.
class TwitchStreamService : public Component, public IStreamProvider {
public:
    /// The settings, taken from `StreamingPlatforms` when the component is made.
    std::string clientID;
    std::string secret;
    std::string redirectUri;
    std::vector<std::string> scope;
    std::string identityHost;
    std::string ingestHost;
    /// The API host and "/helix".
    std::string baseUrl;

    std::optional<TwitchOAuthToken> _authToken;
    std::optional<TwitchUser> currentUser;
    std::string code;
    std::string token;
    std::string stream_key;
    /// Kept once built, for the component's life.
    std::string rtmpUrl;
    /// The token request and the user request that follows it have ended.
    Event<> onTwitchOAuthRetrieved;
    OnText onSuccessAction;
    const std::regex rx{R"(live_\w+\b)", std::regex::icase};

    void GetStreamToken(OnText onSuccess, OnFailure onFailed) override;
    void GetRtmpUrl(OnText onSuccess, OnFailure onError) override;
    void UpdateStreamInformation(const std::string& gameName, const std::string& description) override;
    bool IsSetUp() const override;
    Lifetime Life() const override { return Component::Life(); }

    void Login(OnText onSuccess);
    /// Asks for the key with the pending success callback; it follows `onTwitchOAuthRetrieved`.
    void GetStreamToken();
    void GetOAuthToken();

    /// Where the login state is kept, so that it outlives a restart.
    static constexpr char kLoginStateName[] = "twitch-login-state";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeepLinkActivated(const std::string& url);
    std::vector<std::string> AuthorisedHeaders() const;
    std::optional<std::string> StoredLoginState() const;
    void ForgetLoginState();
    Task RequestToken(std::string givenCode);
    Task RequestUser();
    Task RequestStreamKey(OnText onSuccess, OnFailure onFailed);
    Task RequestIngests(OnText onSuccess, OnFailure onError);
    Task PatchChannel(TwitchPatchChannelInformation information);

    /// Without a credential store the login state lives only as long as the component.
    std::string loginState;
};

}  // namespace vandoria
