/*
 * Gets a Google token through the browser and uses it to create, bind and run a YouTube broadcast.
 * The token arrives in a deep link and is kept only after Google's token information names this
 * game's client id. GetRtmpUrl then creates a broadcast and a live stream, binds them and answers
 * with the ingest address; GoLive moves the held broadcast through testing to live. The two held
 * resources and isBound record how far this has come, so a repeated call can go on from there.
 * Requests that create, bind or transition share Post.
 */
#include "media/streaming/YoutubeStreamService.h"

#include <chrono>

#include "media/streaming/PlatformExchange.h"
#include "media/streaming/StreamingPlatforms.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/device/services/DeepLinks.h"
#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

using online::HttpRequest;
using online::HttpResponse;

/// The value of the link's first parameter: from its first "=" to the next "&".
std::string FirstValueOf(const std::string& link) {
    // For "#t=ab&x=1" the "=" is at 2, so start is 3; the "&" is at 5, and the two characters "ab"
    // are returned. Without a "&" the count is huge and substr stops at the end of the link. The
    // caller checks that there is a "=".
    const size_t start = link.find('=') + 1;
    return link.substr(start, link.find('&', start) - start);
}

std::vector<std::string> JsonHeaders() {
    return {"Accept: application/json"};
}

const WallClock& Clock() {
    // A registered clock takes precedence over the system's, so the start time follows whatever
    // clock the game uses.
    const WallClock* const clock = FindService<WallClock>();
    return clock ? *clock : WallClock::System();
}

}  // namespace

void YoutubeStreamService::OnCreate() {
    const StreamingPlatforms::Youtube settings =
        FindService<StreamingPlatforms>() ? FindService<StreamingPlatforms>()->youtube : StreamingPlatforms::Youtube{};
    clientID = settings.clientId;
    redirectUri = settings.redirectUri;
    scope = ScopesOf(settings.scope);
    authorizationHost = settings.authorizationHost;
    apiBase = settings.apiHost + "/youtube/v3";
    _googleApis = settings.tokenInformationHost + "/oauth2/v1";
}

void YoutubeStreamService::OnEnable() {
    if (device::DeepLinks* const links = FindService<device::DeepLinks>())
        links->onActivated.Add(this, &YoutubeStreamService::OnDeepLinkActivated);
}

void YoutubeStreamService::OnDisable() {
    if (device::DeepLinks* const links = FindService<device::DeepLinks>()) links->onActivated.RemoveAll(this);
}

bool YoutubeStreamService::IsSetUp() const {
    // The implicit flow uses no client secret, so none is required here.
    return !clientID.empty() && !redirectUri.empty();
}

void YoutubeStreamService::GetStreamToken(OnText onSuccess, OnFailure onError) {
    if (!IsSetUp()) {
        Log::Warning("YouTube is not set up: the game has no client id or redirect address for it");
        return onError();
    }
    Login(onSuccess);
}

void YoutubeStreamService::Login(OnText onSuccess) {
    // An empty callback keeps the one already pending.
    if (onSuccess) onSuccessAction = onSuccess;
    Login();
}

void YoutubeStreamService::Login() {
    // With the response type "token" the link that comes back carries the access token itself, so
    // no code has to be exchanged.
    Service<device::AddressOpener>().Open(authorizationHost + "/o/oauth2/auth?client_id=" + PercentEncode(clientID) +
                                          "&redirect_uri=" + PercentEncode(redirectUri) +
                                          "&scope=" + LoginScopes(scope) + "&response_type=" + _responseType);
}

void YoutubeStreamService::UpdateStreamInformation(const std::string&, const std::string&) {
    Log::Error("Not Implemented Exception");
}

void YoutubeStreamService::OnDeepLinkActivated(const std::string& url) {
    // Passes over links meant for other services, and those without a "=", for which FirstValueOf
    // would return the whole link.
    if (!ContainsIgnoringCase(url, "youtube") || !Contains(url, "=")) return;
    if (std::string candidate = FirstValueOf(url); !candidate.empty()) Run(Validate(std::move(candidate)));
}

Task YoutubeStreamService::Validate(std::string candidate) {
    Log::Info("validating token start");
    HttpResponse response;
    HttpRequest request{.url = _googleApis + "/tokeninfo?access_token=" + PercentEncode(candidate)};
    co_await PlatformExchange(std::move(request), response);
    if (!Accepted(response)) co_return Log::Info("Something went wrong");
    _googleTokenDescription =
        TryFromJson<GoogleTokenDescription>(response.body, JsonDialect::Plain).value_or(GoogleTokenDescription{});
    // A token issued to another app would stream to whoever holds it.
    if (_googleTokenDescription.audience != clientID) co_return Log::Info("Error, token does not belong to this app");
    Log::Info("token does belong to this app");
    // Stored only now, after the audience check, so a rejected candidate never replaces a token
    // already held.
    _accessToken = std::move(candidate);
    onSuccessAction(_accessToken);
}

void YoutubeStreamService::GetRtmpUrl(OnText onSuccess, OnFailure onError) {
    // Picks up at the first unfinished step: a bound stream is answered at once, and two unbound
    // resources only need binding. If either resource is missing, both are created anew.
    if (_liveStreamResource && isBound) return Answer(onSuccess);
    // The trailing void() gives the expression type void, so it can be returned whatever Run
    // yields.
    if (_liveStreamResource && _broadcastResource) return Run(Bind(onSuccess, onError)), void();
    Run(SetUpBroadcast(onSuccess, onError));
}

// Needs a held live stream, since the optional is read without a check.
void YoutubeStreamService::Answer(const OnText& onSuccess) const {
    const YoutubeLiveStreamCdnIngestionInfo& ingestion = _liveStreamResource->cdn.ingestionInfo;
    onSuccess(ingestion.rtmpsIngestionAddress + "/" + ingestion.streamName);
}

std::string YoutubeStreamService::ScheduledStartTime() const {
    // In UTC with no zone: up to the seconds, which is all the platform reads.
    const auto start = std::chrono::floor<std::chrono::seconds>(Clock().Now() + std::chrono::minutes(5));
    // The sample serves only for its length: the text is cut to 19 characters.
    return FormatIsoTime(start).substr(0, std::string_view("2026-01-01T00:00:00").size());
}

Task YoutubeStreamService::SetUpBroadcast(OnText onSuccess, OnFailure onError) {
    YoutubeBroadcastPost broadcast;
    broadcast.snippet = {.title = "test", .description = "test", .scheduledStartTime = ScheduledStartTime()};
    broadcast.status = {.lifeCycleStatus = "created",
                        .privacyStatus = "public",
                        .recordingStatus = "liveBroadcastRecordingStatusUnspecified"};
    const std::vector<std::string> broadcastParts{"snippet", "status"}, streamParts{"snippet", "cdn", "status"};
    HttpResponse response;
    co_await Post("/liveBroadcasts", broadcastParts, ToJson(broadcast, JsonDialect::Plain), 0, response);
    // Each step stops at its first failure, because the bind needs the ids from both answers.
    if (response.status != 200) co_return onError();
    _broadcastResource = TryFromJson<YoutubeBroadcastResource>(response.body, JsonDialect::Plain);
    if (!_broadcastResource) co_return onError();

    YoutubeLiveStreamPost stream;
    stream.snippet = {.title = "Test 1", .description = "Come watch Vandoria!"};
    co_await Post("/liveStreams", streamParts, ToJson(stream, JsonDialect::Plain), 0, response);
    if (response.status != 200) co_return onError();
    _liveStreamResource = TryFromJson<YoutubeLiveStreamObject>(response.body, JsonDialect::Plain);
    if (!_liveStreamResource) co_return onError();
    co_await Bind(onSuccess, onError);
}

// Both resources must be held, since their ids go into the path.
Task YoutubeStreamService::Bind(OnText onSuccess, OnFailure onError) {
    const std::string path = "/liveBroadcasts/bind?id=" + PercentEncode(_broadcastResource->id) +
                             "&streamId=" + PercentEncode(_liveStreamResource->id);
    const std::vector<std::string> parts{"snippet"};
    HttpResponse response;
    co_await Post(path, parts, {}, 0, response);
    // After a failure both resources stay held with isBound false, so the next GetRtmpUrl tries
    // the bind again without creating new ones.
    isBound = response.status == 200;
    if (isBound) co_return Answer(onSuccess);
    Log::Error("Error binding stream to broadcast");
    onError();
}

// The response is a reference into the caller's frame, so the caller has to await this task and
// keep the response alive until it ends.
Task YoutubeStreamService::Post(std::string path, std::vector<std::string> parts, std::string payload, double delay,
                                HttpResponse& response) {
    std::string url = apiBase + path;
    // The path may already have a query. "/liveStreams" with snippet and cdn gets
    // "?part=snippet&part=cdn", while the bind path, which has "?id=", gets "&part=snippet".
    for (const std::string& part : parts) url += (Contains(url, "?") ? "&part=" : "?part=") + part;
    // Even without a delay the request waits for the next frame. The access token is read after
    // the wait, so the current one is sent.
    co_await (delay > 0 ? Seconds(delay) : NextFrame());
    HttpRequest request{.method = "POST", .url = url, .bearer = _accessToken, .headers = JsonHeaders()};
    request.body = std::move(payload);
    co_await PlatformExchange(std::move(request), response);
    // The answers are about the broadcast and its stream, never its key, so they may be logged.
    if (response.status != 200) Log::Error("{}", path.starts_with("/liveStreams") ? response.error : response.body);
}

void YoutubeStreamService::GoLive() {
    if (!_broadcastResource || goLiveMaxTries == 0) return;
    const std::string status = _broadcastResource->status.lifeCycleStatus;
    if (status == "live") return Log::Warning("Already live");
    // A new broadcast has to pass through testing first. Transition calls GoLive again once that
    // answer is in, and the next branch takes over.
    if (status == "lifeCycleStatusUnspecified" || status == "created") Run(Transition("testing", 0, true));
    // The move to live waits five seconds after testing was accepted.
    if (status == "testing" || status == "testStarting") Run(Transition("live", 5, true));
}

// partOfGoLive decides what a failure does: it uses up one of the tries, or is just logged.
Task YoutubeStreamService::Transition(std::string status, double delay, bool partOfGoLive) {
    const std::string path =
        "/liveBroadcasts/transition?id=" + PercentEncode(_broadcastResource->id) + "&broadcastStatus=" + status;
    const std::vector<std::string> parts{"snippet", "status"};
    HttpResponse response;
    co_await Post(path, parts, {}, delay, response);
    const auto answer = TryFromJson<YoutubeBroadcastResource>(response.body, JsonDialect::Plain);
    // A status of 200 with an unreadable body also counts as a failure, as there would be no new
    // status to go on.
    if (response.status != 200 || !answer) {
        if (partOfGoLive) co_return TransitionFailed();
        co_return Log::Error("Failed to Complete Youtube Broadcast");
    }
    // Must come before GoLive, which chooses its step from the status held here.
    _broadcastResource = answer;
    if (status == "testing") co_return GoLive();
    if (status == "live") co_return Log::Info("Youtube is Live!");
    Log::Info("Youtube broadcast completed");
}

void YoutubeStreamService::TransitionFailed() {
    Log::Error("Failed to transtion");
    // With three tries, the first two failures leave 2 and 1 and start GoLive again from the held
    // status, so a failed move to live doesn't repeat testing. The third leaves 0 and deletes both
    // resources; from then on GoLive returns at once.
    if (--goLiveMaxTries > 0) return GoLive();
    Log::Error("Failed to go live");
    DeleteBroadcast();
    DeleteLiveStream();
}

void YoutubeStreamService::StopBroadcast() {
    // Not part of going live, so a failure here neither uses up a try nor deletes anything.
    if (_broadcastResource) Run(Transition("complete", 0, false));
}

void YoutubeStreamService::DeleteBroadcast() {
    if (_broadcastResource) Run(Delete("/liveBroadcasts?id=" + PercentEncode(_broadcastResource->id), true));
}

void YoutubeStreamService::DeleteLiveStream() {
    if (_liveStreamResource) Run(Delete("/liveStreams?id=" + PercentEncode(_liveStreamResource->id), false));
}

// The flag tells which resource the path names, and so which one is dropped afterwards. On failure
// the resource stays held and can be deleted again.
Task YoutubeStreamService::Delete(std::string path, bool broadcast) {
    HttpResponse response;
    HttpRequest request{.method = "DELETE", .url = apiBase + path, .bearer = _accessToken, .headers = JsonHeaders()};
    co_await PlatformExchange(std::move(request), response);
    // Any 2xx status is a success here, unlike in Post, because a DELETE is commonly answered with
    // 204 and no body.
    if (response.status < 200 || response.status > 299) {
        Log::Error("{}", broadcast ? response.body : response.error);
        co_return Log::Error("Failed to delete broadcast");
    }
    Log::Info("Delete success");
    Log::Info("Broadcast was delete");
    // A binding needs both sides, so deleting either one ends it, and the next GetRtmpUrl sets up
    // a new pair.
    isBound = false;
    if (broadcast)
        _broadcastResource.reset();
    else
        _liveStreamResource.reset();
}

}  // namespace vandoria
