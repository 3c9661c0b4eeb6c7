/*
 * Answers six POST paths that create, look up, change and delete a player's stream sources. Each
 * request goes through Serve, which limits and parses the body, calls the path's handler and
 * writes the returned source as a Broadcast. The handlers pass on the calling player, so
 * StreamSources can refuse one who does not own the source. A handler refuses by throwing, and
 * then no Broadcast is written.
 */
#include "server/media/StreamPaths.h"

#include "server/api/Api.h"
#include "server/media/StreamSources.h"

namespace vandoria::server {
namespace {

constexpr size_t kLargestStreamRequest = 8 << 10;
constexpr size_t kIdBytes = 16;

/// The members of all six requests.
struct StreamRequest {
    std::string id;
    std::string streamType;
    std::string name;
    std::string description;
    std::string gameName;
    std::string rtmpUrl;

    void Describe(JsonCursor& json) {
        json("id", id)("streamType", streamType)("name", name)("description", description)("gameName", gameName);
        json("rtmpUrl", rtmpUrl);
    }
};

/// What the owner is told of a source: never its targets.
struct Broadcast {
    StreamSource source;

    void Describe(JsonCursor& json) {
        // A source reads "created" from the start and again after a restart, and "finished" only
        // while it is stopped.
        std::string status = source.stopped ? "finished" : "created";
        std::string type = "liveStream";
        // Nobody can publish there; the game only reads the kind of source from it.
        std::string address = "rtmp://media.invalid/" + source.streamType + "/" + source.id;
        json("streamId", source.id)("status", status)("type", type)("name", source.name);
        json("description", source.description)("category", source.gameName)("rtmpURL", address);
    }
};

StreamSource NewSource(const Call& call, const StreamRequest& request) {
    if (request.streamType != "liveApp" && request.streamType != "webRtcApp") throw Invalid("No such kind of stream");
    // The values are given in the order of StreamSource's fields, so a field put in between there
    // would shift them. `stopped` and `targets` keep their defaults. The id is also the channel
    // name under which MediaServer looks the source up.
    return {call.vault.NewSecret(kIdBytes),
            call.player,
            request.streamType,
            request.name,
            request.description,
            request.gameName};
}

void Serve(Api& api, const char* path, std::function<StreamSource(const Call&, const StreamRequest&)> handler) {
    api.ServeRest("POST", path, [handler](Call& call, const Request& request) {
        // Checked before parsing, so a body over 8192 bytes costs no JSON work.
        if (request.body.size() > kLargestStreamRequest) throw TooLarge();
        return Response{ToJson(Broadcast{handler(call, FromJson<StreamRequest>(request.body))})};
    });
}

}  // namespace

// The handlers keep a reference to `sources`, which must therefore live as long as `api` may call
// them.
void ServeStreamPaths(Api& api, StreamSources& sources) {
    Serve(api, "/stream/create", [&](auto& call, auto& request) {
        const StreamSource source = NewSource(call, request);
        sources.Add(source);
        return source;
    });
    Serve(api, "/stream/delete", [&](auto& call, auto& request) { return sources.Delete(call.player, request.id); });
    Serve(api, "/stream/broadcast", [&](auto& call, auto& request) { return sources.Get(call.player, request.id); });
    Serve(api, "/stream/start",
          [&](auto& call, auto& request) { return sources.SetStopped(call.player, request.id, false); });
    // Stopping keeps the source and its targets. MediaServer::TargetsOf gives none while it is
    // stopped, and "/stream/start" brings them back.
    Serve(api, "/stream/stop",
          [&](auto& call, auto& request) { return sources.SetStopped(call.player, request.id, true); });
    Serve(api, "/stream/rtmp",
          [&](auto& call, auto& request) { return sources.AddTarget(call.player, request.id, request.rtmpUrl); });
}

}  // namespace vandoria::server
