/*
 * Sends the game's REST requests and reports each outcome through one of two callbacks. The public
 * methods build a path and a JSON body and start a coroutine. That coroutine takes a prepared
 * request from RequestFor, waits for the reply in Exchange, logs it and then calls either
 * onSuccess or onError. The base address is worked out anew for each request and remembered in
 * BASE_URL once the session supplies one.
 */
#include "backend/rest/AwsNetworkRequestManager.h"

#include "backend/session/PlayFabAuthManager.h"
#include "media/streaming/StreamServiceManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/online/http/HttpClient.h"
#include "platform/render/Pictures.h"

namespace vandoria {
namespace {

using online::HttpRequest;
using online::HttpResponse;

/// A JSON object of texts, in the order given.
struct Body {
    // A vector keeps the members in the order given. The names are bare pointers, so they must
    // outlive the body, as string literals do.
    std::vector<std::pair<const char*, std::string>> members;

    void Describe(JsonCursor& json) {
        for (auto& [name, text] : members) json(name, text);
    }
};

std::string StreamBody(SoraStreamType streamType, const std::string& id) {
    return ToJson(Body{{{"id", id}, {"streamType", NameOf(streamType)}}});
}

// Takes out every quotation mark, not just the outer pair, so a reply of "a/b.png" in quotes
// becomes the bare a/b.png.
std::string Unquoted(const std::string& text) {
    return ReplaceAll(text, "\"", "");
}

// The request is taken by value because it must live in the coroutine's own frame. The response is
// a reference to a variable of the awaiting coroutine, which stays suspended until this one is
// done.
Task Exchange(HttpRequest request, HttpResponse& response) {
    // The slot is shared with the reply handler, which is bound to no owner. If this coroutine is
    // dropped while waiting, a late reply still has somewhere to be written.
    const auto arrived = std::make_shared<std::optional<HttpResponse>>();
    Service<online::HttpClient>().Send(
        std::move(request), {Lifetime::Forever(), [arrived](const HttpResponse& reply) { *arrived = reply; }});
    co_await Until([&arrived] { return arrived->has_value(); });
    response = std::move(**arrived);
}

// Expects the path as it was given to RequestFor. With the full address the prefix test would not
// match, and the body of a stream reply would go into the log.
void LogOutcome(const std::string& path, const HttpResponse& response) {
    // What is said about a stream holds its password and its keys.
    const std::string reply = path.starts_with("/stream/") ? fmt::format("Status {}", response.status) : response.body;
    if (response.Succeeded()) return Log::Info("{}", reply);
    Log::Error("Request error: \n{}", response.error);
    Log::Error("{}", reply);
}

}  // namespace

void AwsNetworkRequestManager::Contacts(std::string payload, Success onSuccess, Failure onError) {
    Run(PostRequest("/contacts", std::move(payload), onSuccess, onError));
}

void AwsNetworkRequestManager::AntMedia_CreateStreamSource(SoraStreamType streamType, const std::string& desc,
                                                           Success onSuccess, Failure onError) {
    // The login must have filled in the account by now, as its value is taken without a check.
    const AccountInfo& player = PlayFabAuthManager::Instance()->Current.value();
    // Only an existing manager is asked, so creating a stream does not bring one into being.
    // Without it the default game name is sent.
    const Ref<StreamServiceManager> streams = StreamServiceManager::IfExists();
    const Body body{{{"name", player.displayName + "-" + player.playerId},
                     {"type", "liveStream"},
                     {"description", desc},
                     {"gameName", streams ? streams->gameName : kDefaultGameName},
                     {"streamType", NameOf(streamType)}}};
    Run(PostRequest("/stream/create", ToJson(body), onSuccess, onError));
}

void AwsNetworkRequestManager::AntMedia_GetBroadcastObject(SoraStreamType streamType, const std::string& id,
                                                           Success onSuccess, Failure onError) {
    Run(PostRequest("/stream/broadcast", StreamBody(streamType, id), onSuccess, onError));
}

void AwsNetworkRequestManager::AntMedia_StartStreamingSession(SoraStreamType streamType, const std::string& id,
                                                              Success onSuccess, Failure onError) {
    Run(PostRequest("/stream/start", StreamBody(streamType, id), onSuccess, onError));
}

void AwsNetworkRequestManager::AntMedia_StopStreamingSession(SoraStreamType streamType, const std::string& id,
                                                             Success onSuccess, Failure onError) {
    Run(PostRequest("/stream/stop", StreamBody(streamType, id), onSuccess, onError));
}

void AwsNetworkRequestManager::AntMedia_DeleteStream(SoraStreamType streamType, const std::string& id,
                                                     Success onSuccess, Failure onError) {
    const Body body{{{"streamType", NameOf(streamType)}, {"id", id}}};
    Run(PostRequest("/stream/delete", ToJson(body), onSuccess, onError));
}

void AwsNetworkRequestManager::AntMedia_AddRtmpSource(SoraStreamType streamType, const std::string& id,
                                                      const std::string& rtmpUrl, Success onSuccess, Failure onError) {
    const Body body{{{"streamType", NameOf(streamType)}, {"id", id}, {"rtmpUrl", rtmpUrl}}};
    Run(PostRequest("/stream/rtmp", ToJson(body), onSuccess, onError));
}

void AwsNetworkRequestManager::UploadAvatar(TexturePtr texture2D, Success onSuccess, Failure onError) {
    // UploadImage dereferences the texture, so a null one has to be turned away here. No request
    // is sent then.
    if (!texture2D) return onError();
    Run(UploadImage(std::move(texture2D), onSuccess, onError));
}

Task AwsNetworkRequestManager::GetAvatar(std::string id, Success onSuccess, Failure onError) {
    // Encoding keeps characters in the ID from being read as part of the query: "a&b" is sent as
    // "a%26b".
    const std::string path = "/profile/picture?id=" + PercentEncode(id);
    HttpResponse response;
    co_await Exchange(RequestFor("GET", path), response);
    LogOutcome(path, response);
    response.Succeeded() ? onSuccess(Unquoted(response.body)) : onError();
}

Task AwsNetworkRequestManager::GetRequest(std::string url, Success onSuccess, Failure onError) {
    HttpRequest request = RequestFor("GET", url);
    // RequestFor is still needed for the base address, but it also attaches the ticket, which is
    // removed again before sending.
    request.bearer.clear();
    HttpResponse response;
    co_await Exchange(std::move(request), response);
    LogOutcome(url, response);
    response.Succeeded() ? onSuccess(response.body) : onError();
}

// The texts are taken by value because the coroutine goes on after its caller has returned.
// References to the caller's strings would dangle once it is suspended.
Task AwsNetworkRequestManager::PostRequest(std::string url, std::string payload, Success onSuccess, Failure onError) {
    HttpRequest request = RequestFor("POST", url);
    request.body = std::move(payload);
    HttpResponse response;
    co_await Exchange(std::move(request), response);
    LogOutcome(url, response);
    response.Succeeded() ? onSuccess(response.body) : onError();
}

Task AwsNetworkRequestManager::UploadImage(TexturePtr texture, Success onSuccess, Failure onError) {
    HttpRequest request = RequestFor("POST", "/profile/picture/upload");
    // The picture is encoded to PNG before the first suspension and sent as a file, so this
    // request has no JSON body.
    request.file = {"fileUpload", "avatar.png", "image/png", render::EncodePng(*texture)};
    HttpResponse response;
    co_await Exchange(std::move(request), response);
    // Only the outcome is logged here, not the reply.
    Log::Info("{}", response.Succeeded() ? "Success" : "Error");
    response.Succeeded() ? onSuccess(Unquoted(response.body)) : onError();
}

HttpRequest AwsNetworkRequestManager::RequestFor(std::string method, const std::string& path) {
    HttpRequest request;
    // The session is asked for every request, so a renewed ticket is picked up by the next one.
    // Without a session, or before a login result, the request goes out with no ticket. An address
    // taken from the session stays in BASE_URL even when a later session has none.
    if (const auto session = PlayFabAuthManager::IfExists()) {
        if (!session->awsurl.empty()) BASE_URL = session->awsurl;
        if (session->CurrentLoginResult) request.bearer = session->CurrentLoginResult->ticket;
    }
    request.method = std::move(method);
    // The path is simply appended, so it must begin with a slash. The parentheses matter: without
    // them the path would be added to BASE_URL alone and be lost for the default address. That
    // default is not stored, so BASE_URL stays empty until the session names an address.
    request.url = (BASE_URL.empty() ? Service<online::BackendClient>().Origin() + online::kRestPath : BASE_URL) + path;
    return request;
}

}  // namespace vandoria
