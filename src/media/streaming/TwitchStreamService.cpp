/*
 * Runs the Twitch login and the requests that depend on it, one step feeding the next. Login opens
 * the browser with a fresh state; the deep link that comes back must carry that state, and its
 * code is traded for a token. The user is then fetched, and the event that follows resumes the
 * pending key request. The stream key needs the user's id, and the ingest address needs the stream
 * key, so callers ask for the key before the address. Token, user, key and address are held in
 * members, and a held key or address is answered without a request.
 */
#include "media/streaming/TwitchStreamService.h"

#include <map>

#include "media/streaming/PlatformExchange.h"
#include "media/streaming/StreamingPlatforms.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/device/services/CredentialStore.h"
#include "platform/device/services/DeepLinks.h"
#include "platform/device/services/SecretGuid.h"
#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

using online::HttpRequest;
using online::HttpResponse;

/// The name=value pairs after the "?" or "#" of a link. Values stay as they came.
std::map<std::string, std::string> ParametersOf(const std::string& link) {
    std::map<std::string, std::string> parameters;
    // The parameters start at whichever of "?" and "#" comes first; a link with neither gives an
    // empty map.
    const size_t start = link.find_first_of("?#");
    if (start == link.npos) return parameters;
    // A later "#" is treated as one more separator: "?code=a&state=b#x=1" is cut to
    // "code=a&state=b&x=1" and gives three pairs.
    for (const std::string& pair : Split(ReplaceAll(link.substr(start + 1), "#", "&"), '&')) {
        const size_t equals = pair.find('=');
        // A piece without "=" is skipped. Only the first "=" splits, so a value may contain more
        // of them, and the first of two equal names wins.
        if (equals != pair.npos) parameters.try_emplace(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return parameters;
}

void NotSetUp() {
    Log::Warning("Twitch is not set up: the game has no client id, secret or redirect address for it");
}

}  // namespace

void TwitchStreamService::OnCreate() {
    const StreamingPlatforms::Twitch settings =
        FindService<StreamingPlatforms>() ? FindService<StreamingPlatforms>()->twitch : StreamingPlatforms::Twitch{};
    clientID = settings.clientId;
    secret = settings.secret;
    redirectUri = settings.redirectUri;
    scope = ScopesOf(settings.scope);
    identityHost = settings.identityHost;
    ingestHost = settings.ingestHost;
    baseUrl = settings.apiHost + "/helix";
}

void TwitchStreamService::OnEnable() {
    // GetStreamToken is overloaded, so the cast picks the version without parameters, which uses
    // the pending success callback.
    onTwitchOAuthRetrieved.Add(this,
                               static_cast<void (TwitchStreamService::*)()>(&TwitchStreamService::GetStreamToken));
    device::DeepLinks* const links = FindService<device::DeepLinks>();
    if (!links) return;
    links->onActivated.Add(this, &TwitchStreamService::OnDeepLinkActivated);
    // A link that started the game came before this subscription, so it is handled by hand. The
    // stored login state lets it complete a login begun before a restart.
    if (!links->launchLink.empty()) OnDeepLinkActivated(links->launchLink);
}

void TwitchStreamService::OnDisable() {
    onTwitchOAuthRetrieved.RemoveAll(this);
    if (device::DeepLinks* const links = FindService<device::DeepLinks>()) links->onActivated.RemoveAll(this);
}

bool TwitchStreamService::IsSetUp() const {
    return !clientID.empty() && !secret.empty() && !redirectUri.empty();
}

void TwitchStreamService::GetStreamToken() {
    GetStreamToken(onSuccessAction, {});
}

void TwitchStreamService::GetStreamToken(OnText onSuccess, OnFailure onFailed) {
    // The comma lets one statement log, call the failure callback and return from a void function.
    if (!IsSetUp()) return NotSetUp(), onFailed();
    if (!stream_key.empty()) return onSuccess(stream_key);
    // A held but empty access token counts as no token, because RequestToken stores an empty
    // record when it can't read the answer. The key is then fetched after the login, through
    // onTwitchOAuthRetrieved.
    if (!_authToken || _authToken->access_token.empty()) return Login(onSuccess);
    Run(RequestStreamKey(onSuccess, onFailed));
}

void TwitchStreamService::Login(OnText onSuccess) {
    // An empty callback leaves the one from an earlier call pending.
    if (onSuccess) onSuccessAction = onSuccess;
    const std::string state = device::SecretGuid();
    // Each login overwrites the previous state, so only the answer to the latest one matches.
    if (auto* store = FindService<device::CredentialStore>())
        store->Set(kLoginStateName, state);
    else
        loginState = state;
    Service<device::AddressOpener>().Open(identityHost + "/oauth2/authorize?client_id=" + PercentEncode(clientID) +
                                          "&redirect_uri=" + PercentEncode(redirectUri) +
                                          "&response_type=code&scope=" + LoginScopes(scope) + "&state=" + state);
}

std::optional<std::string> TwitchStreamService::StoredLoginState() const {
    const auto* store = FindService<device::CredentialStore>();
    std::optional<std::string> state = store ? store->Get(kLoginStateName) : std::optional(loginState);
    // An empty state means that no login is pending; it must not count as a value that a link
    // could match.
    if (state && state->empty()) return std::nullopt;
    return state;
}

// Clears both places, whichever of them held the state, so the same link can't be accepted twice.
void TwitchStreamService::ForgetLoginState() {
    if (auto* store = FindService<device::CredentialStore>()) store->Remove(kLoginStateName);
    loginState.clear();
}

void TwitchStreamService::OnDeepLinkActivated(const std::string& url) {
    // Other services may listen to the same deep links, so those that don't mention Twitch are
    // passed over silently.
    if (!ContainsIgnoringCase(url, "twitch")) return;
    const std::map<std::string, std::string> parameters = ParametersOf(url);
    const auto state = parameters.find("state");
    const auto given = parameters.find("code");
    // Only the answer to our own login: a link without it could link somebody else's account.
    const std::optional<std::string> expected = StoredLoginState();
    if (!expected || state == parameters.end() || state->second != *expected)
        return Log::Warning("Ignored a Twitch link");
    // The state is still kept at this point, so a later link that does carry the code can finish
    // the same login.
    if (given == parameters.end() || given->second.empty()) return Log::Warning("Ignored a Twitch link without a code");
    ForgetLoginState();
    // Kept in the member as well, which is where GetOAuthToken takes it from.
    code = given->second;
    Run(RequestToken(code));
}

void TwitchStreamService::GetOAuthToken() {
    Run(RequestToken(code));
}

std::vector<std::string> TwitchStreamService::AuthorisedHeaders() const {
    return {"Client-ID: " + clientID};
}

// The code is taken by value, so the coroutine's frame owns a copy even if the member changes
// while the request runs.
Task TwitchStreamService::RequestToken(std::string givenCode) {
    HttpRequest request{.method = "POST", .url = identityHost + "/oauth2/token?"};
    request.contentType = "application/x-www-form-urlencoded";
    request.body = "client_id=" + PercentEncode(clientID) + "&client_secret=" + PercentEncode(secret) +
                   "&code=" + PercentEncode(givenCode) +
                   "&grant_type=authorization_code&redirect_uri=" + PercentEncode(redirectUri);
    HttpResponse response;
    co_await PlatformExchange(std::move(request), response);
    if (!Accepted(response)) co_return Log::Info("Something went wrong");
    _authToken = TryFromJson<TwitchOAuthToken>(response.body, JsonDialect::Plain).value_or(TwitchOAuthToken{});
    token = _authToken->access_token;
    // The user comes before the event, because the key request that the event starts needs the
    // user's id. The event fires even if this request fails, and RequestStreamKey then asks for
    // the user again.
    co_await RequestUser();
    onTwitchOAuthRetrieved();
    Log::Info("completed");
}

Task TwitchStreamService::RequestUser() {
    HttpResponse response;
    HttpRequest request{.url = baseUrl + "/users", .bearer = token, .headers = AuthorisedHeaders()};
    co_await PlatformExchange(std::move(request), response);
    if (!Accepted(response)) co_return Log::Info("something went wrong");
    const auto users = TryFromJson<TwitchUsers>(response.body, JsonDialect::Plain);
    // Without a usable answer currentUser stays as it was.
    if (!users || users->data.empty()) co_return;
    currentUser = users->data.front();
    Log::Info("user data retrieved");
}

Task TwitchStreamService::RequestStreamKey(OnText onSuccess, OnFailure onFailed) {
    // A user request that failed once is asked again, or the link could never be used.
    if (!currentUser && !token.empty()) co_await RequestUser();
    if (!currentUser) co_return onFailed();
    HttpResponse response;
    const std::string url = baseUrl + "/streams/key?broadcaster_id=" + PercentEncode(currentUser->id);
    HttpRequest request{.url = url, .bearer = token, .headers = AuthorisedHeaders()};
    co_await PlatformExchange(std::move(request), response);
    if (!Accepted(response)) {
        Log::Info("something went wrong");
        co_return onFailed();
    }
    std::smatch match;
    // The key is searched for in the raw body instead of being parsed: from "live_12_ab" in
    // quotes, the match is live_12_ab, since a quote is not a word character.
    if (!std::regex_search(response.body, match, rx)) co_return;
    stream_key = match.str();
    onSuccess(stream_key);
}

void TwitchStreamService::GetRtmpUrl(OnText onSuccess, OnFailure onError) {
    // Once built, the address is returned as it stands and no request is made.
    if (!rtmpUrl.empty()) return onSuccess(rtmpUrl);
    // An address without a key would take the stream nowhere, and stay.
    if (stream_key.empty()) return Log::Warning("No Twitch stream key yet"), onError();
    Run(RequestIngests(onSuccess, onError));
}

Task TwitchStreamService::RequestIngests(OnText onSuccess, OnFailure onError) {
    HttpResponse response;
    HttpRequest request{.url = ingestHost + "/ingests"};
    co_await PlatformExchange(std::move(request), response);
    if (response.status != 200) {
        Log::Error("Error retrieving ingest servers for twitch");
        Log::Error("{}", response.error);
        co_return onError();
    }
    const auto list = TryFromJson<GetIngestServersResponse>(response.body, JsonDialect::Plain);
    if (!list || list->ingests.empty()) {
        Log::Warning("No servers found for rtmp ingest");
        co_return onError();
    }
    // The first ingest in the list is used, whatever its priority. With the key live_12, a
    // template ending in "app/{stream_key}" becomes one ending in "app/live_12".
    rtmpUrl = ReplaceAll(list->ingests.front().url_template, "{stream_key}", stream_key);
    onSuccess(rtmpUrl);
}

void TwitchStreamService::UpdateStreamInformation(const std::string& gameName, const std::string& description) {
    if (!currentUser) return Log::Error("Something went wrong");
    // The description becomes the channel's title.
    Run(PatchChannel(TwitchPatchChannelInformation(description, gameName)));
}

// currentUser must be set, since its id is read without a check; UpdateStreamInformation makes
// sure of that.
Task TwitchStreamService::PatchChannel(TwitchPatchChannelInformation information) {
    HttpRequest request{.method = "PATCH",
                        .url = baseUrl + "/channels?broadcaster_id=" + PercentEncode(currentUser->id),
                        .bearer = token,
                        .headers = AuthorisedHeaders(),
                        .body = ToJson(information, JsonDialect::Plain)};
    HttpResponse response;
    co_await PlatformExchange(std::move(request), response);
    if (Accepted(response)) co_return Log::Info("Channel information updated");
    Log::Error("Something went wrong");
}

}  // namespace vandoria
